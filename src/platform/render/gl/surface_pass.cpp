/*
 * Draws lists of items, each with a shader chosen by its surface and the lights that reach it.
 * Load has to put the queue's vertices and indices into buffers before Draw or Rehearse uses them.
 * The public Draw picks features and lights for each item and hands both to the private one, which
 * sets uniforms, textures and GL state. Rehearse sends scraps of the items down that same path, so
 * that programs are compiled before a frame needs them. While the program stays the same, `inUse_`
 * spares setting the picture's uniforms again.
 */
#include "platform/render/gl/surface_pass.h"

#include <set>

#include "platform/render/gl/fog.h"
#include "platform/render/light_dimmer.h"
#include "platform/render/light_falloff.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"

namespace kessfall::gl {
namespace {

/// Less gloss than this can't be seen, and isn't paid for.
constexpr float kLeastGloss = 0.3f;
/// Far enough away for a directional light's rays to be parallel.
constexpr float kSunDistance = 1e5f;

constexpr Attribute kVertexLayout[] = {{offsetof(Vertex, position), 3},
                                       {offsetof(Vertex, normal), 3},
                                       {offsetof(Vertex, uv), 2},
                                       {offsetof(Vertex, lightUv), 2},
                                       {offsetof(Vertex, color), 4, GL_UNSIGNED_BYTE}};

Coverage CoverageOf(const Surface& surface) {
  constexpr std::array kOfBlend{Coverage::kSolid, Coverage::kCutout, Coverage::kAlpha, Coverage::kAdditive};
  return surface.stains ? Coverage::kStain : kOfBlend[static_cast<size_t>(surface.blend)];
}

void SetScissor(const Region& region, const Target& target) {
  // Rounded outward, so that pixels covered in part are kept. Of 100 rows, a region from 0.2 to
  // 0.5 gives 20 to 50; with the top row first it starts at 100 - 50 = 50. It is 30 high either
  // way.
  const glm::ivec2 low = glm::floor(glm::max(region.min, 0.0f) * Vec2(target.size));
  const glm::ivec2 high = glm::ceil(glm::min(region.max, 1.0f) * Vec2(target.size));
  glScissor(low.x, target.topRowFirst ? target.size.y - high.y : low.y, high.x - low.x, high.y - low.y);
}

void SetLights(const Program& program, const std::vector<LightSource>& lights, const SurfaceFeatures& features,
               const Vec3& eye) {
  std::array<Vec4, Quality::kMostLights> places{}, colors{}, cones{}, spreads{};
  for (size_t i = 0; i < lights.size(); ++i) {
    const LightSource& light = lights[i];
    colors[i] = Vec4(light.color, light.dynamic || !features.lightMap);
    cones[i] = Vec4(0, 0, 0, 1);
    if (light.directional) {
      // The eye's own place is nothing at this distance, so it isn't subtracted. The 0 stands
      // where other lights have the inverse square of their range: 0.01 for a range of 10.
      places[i] = Vec4(-light.axis * kSunDistance, 0);
      continue;
    }
    places[i] = Vec4(light.position - eye, 1 / (light.range * light.range));
    spreads[i].x = 1 / (kLightHalfDistance * kLightHalfDistance);
    if (light.spotAngle > 0) {
      const Vec2 edges = SpotCosines(light.spotAngle);
      cones[i] = Vec4(-light.axis, -edges.x) / (edges.y - edges.x);
    }
  }
  program.Set("lightPlaces", std::span(places).first(features.lights));
  program.Set("lightColors", std::span(colors).first(features.lights));
  program.Set("lightCones", std::span(cones).first(features.lights));
  program.Set("lightSpreads", std::span(spreads).first(features.lights));
}

/// The shader for an item when lights shine on it.
SurfaceFeatures FeaturesOf(const DrawItem& item) {
  const Quality& quality = Quality::Current();
  const Surface& surface = item.surface;
  // A stain gets no light map, even where the item has one.
  const SurfaceFeatures plain{CoverageOf(surface), item.lightMap && !surface.stains};
  // Particles and sprites face every way, and light that adds or glows drowns what falls on it.
  if (!item.mesh || surface.stains || surface.blend == Blend::kAdditive || surface.glow >= 1) return plain;
  return {plain.coverage, plain.lightMap, plain.lightMap ? quality.surfaceLights : quality.objectLights,
          quality.gloss && surface.gloss >= kLeastGloss};
}

/// The cheaper shader for when none does.
SurfaceFeatures WithoutLights(const SurfaceFeatures& features) {
  // Without a light map the program stays the same, and its lights are sent as black. So an item
  // has two programs at most, and Rehearse goes through both.
  return features.lightMap ? SurfaceFeatures{features.coverage, true} : features;
}

}  // namespace

void SurfacePass::Load(const DrawQueue& queue) {
  Fill(GL_ARRAY_BUFFER, queueVertices_, queue.Vertices(), GL_STREAM_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, queueIndices_, queue.Indices(), GL_STREAM_DRAW);
}

void SurfacePass::Draw(std::span<const DrawItem> items, const Picture& picture, const Lighting& lighting) {
  // Another picture has another projection and film, so even the program last used has to get its
  // uniforms again.
  inUse_ = nullptr;
  glEnable(GL_SCISSOR_TEST);
  for (const DrawItem& item : items) {
    SetScissor(item.region, picture.target);
    const SurfaceFeatures features = FeaturesOf(item);
    const LightChoice choice = features.lightMap
                                   ? lighting.ForBaked(item.bounds, item.litBounds, features.gloss, features.lights)
                                   : lighting.ForObject(item.litBounds, features.lights);
    Draw(item, picture, choice.lights.empty() ? WithoutLights(features) : features, choice);
  }
  // Clears and framebuffer copies heed the scissor too.
  glDisable(GL_SCISSOR_TEST);
}

void SurfacePass::Rehearse(std::span<const DrawItem> items, const Picture& picture) {
  inUse_ = nullptr;
  std::set<std::tuple<const Mesh*, const Texture*, SurfaceFeatures>> done;
  // A copy, as it is cut down to one triangle, or to one quad of six indices.
  for (DrawItem item : items) {
    item.indexCount = item.mesh ? 3 : 6;
    const Asset<Texture>& texture = item.surface.texture;
    for (const SurfaceFeatures& features : {FeaturesOf(item), WithoutLights(FeaturesOf(item))}) {
      // For an item without a light map both feature sets are equal, and `done` turns the second
      // away.
      const bool isNew =
          done.emplace(item.mesh ? &*item.mesh : nullptr, texture ? &*texture : nullptr, features).second;
      if (isNew) Draw(item, picture, features, {});
    }
  }
}

void SurfacePass::Draw(const DrawItem& item, const Picture& picture, const SurfaceFeatures& features,
                       const LightChoice& choice) {
  const Surface& surface = item.surface;
  const float power = LightDimmer::LevelAt(item.renderer->Owner());

  const Program& program = Use(features, picture);
  program.Set("model", picture.FromEye(item.matrix));
  program.Set("color", surface.color.ToLinear() * item.renderer->color.ToLinear());
  // An unlit surface gets neither ambient light nor `fill`.
  program.Set("ambient", surface.lit ? Vec3(Atmosphere::Current().ambient.ToLinear()) + choice.fill : Vec3(0));
  program.Set("glow", surface.glow * power);
  SetFog(program, surface.fogged);
  if (features.lights > 0) {
    // The inverse transpose keeps normals upright on unevenly scaled surfaces: a stretch of (2, 1,
    // 1) becomes (0.5, 1, 1).
    program.Set("normalMatrix", glm::transpose(glm::inverse(Mat3(item.matrix))));
    program.Set("gloss", surface.gloss);
    SetLights(program, choice.lights, features, picture.viewpoint.view.Position());
  }
  if (features.lightMap) {
    program.Set("lightMapScale", kLightMapRange * power);
    device_.Bind(1, item.lightMap, Filter::kFullSize);
  }
  device_.Bind(0, surface.texture, Quality::Current().trilinear ? Filter::kTrilinear : Filter::kNearestSize);

  SetCoverage(features.coverage);
  SetEnabled(GL_DEPTH_TEST, !surface.onTop);
  SetEnabled(GL_CULL_FACE, !surface.twoSided);
  glFrontFace(item.IsMirrored() == picture.target.topRowFirst ? GL_CW : GL_CCW);

  // Vertices and indices are chosen apart: a negative `firstVertex` means the mesh's own vertices,
  // read from their start, while `queueIndices` decides where a mesh's indices come from.
  const bool fromQueue = item.firstVertex >= 0;
  UseVertices(fromQueue ? GLuint{queueVertices_} : device_.VerticesOf(item.mesh), sizeof(Vertex),
              std::max(item.firstVertex, 0), kVertexLayout);
  if (!item.mesh) return device_.DrawQuads(item.indexCount / 6);
  device_.DrawIndexed(item.queueIndices ? GLuint{queueIndices_} : device_.IndicesOf(item.mesh), item.firstIndex,
                      item.indexCount);
}

const Program& SurfacePass::Use(const SurfaceFeatures& features, const Picture& picture) {
  auto found = programs_.find(features);
  // The first item with these features pays for the compiling, unless Rehearse has done so.
  if (found == programs_.end()) found = programs_.try_emplace(features, SurfaceShader(features)).first;
  const Program& program = found->second;
  // `exchange` gives the program used before. Set works on the program in use, so Use has to come
  // first.
  if (std::exchange(inUse_, &program) != &program) {
    program.Use();
    program.Set("projection", picture.projection);
    program.Set("lightMap", 1);
    picture.film.ApplyTo(program);
  }
  return program;
}

}  // namespace kessfall::gl
