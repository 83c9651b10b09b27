/*
 * Collects what the renderers show to one viewpoint and draws it into a target. Gather fills and
 * sorts the queue, which Draw then uploads and goes through twice: unblended items first, then the
 * sky, then the blended ones, which need what lies behind them to be there already. For each item,
 * ChooseShading picks the shader's features and the lights, and Use finds or compiles the program
 * for those features. `inUse_` remembers the current program, so that uniforms common to the
 * picture are set just when the program changes.
 */
#include "platform/render/gl/scene_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/light_dimmer.h"
#include "platform/render/light_falloff.h"
#include "platform/render/quality.h"
#include "platform/render/render_world.h"
#include "platform/render/renderer.h"

namespace kessfall::gl {
namespace {

/// Less gloss than this can't be seen, and isn't paid for.
constexpr float kLeastGloss = 0.2f;
/// Far enough away for a directional light's rays to be parallel.
constexpr float kSunDistance = 1e5f;

constexpr Attribute kVertexLayout[] = {{offsetof(Vertex, position), 3},
                                       {offsetof(Vertex, normal), 3},
                                       {offsetof(Vertex, uv), 2},
                                       {offsetof(Vertex, lightUv), 2},
                                       {offsetof(Vertex, color), 4, GL_UNSIGNED_BYTE}};

Coverage CoverageOf(const Surface& surface) {
  // Indexed by the value of `surface.blend`, so the order has to follow that enum. A stain
  // overrides it.
  constexpr std::array kOfBlend{Coverage::kSolid, Coverage::kCutout, Coverage::kAlpha, Coverage::kAdditive};
  return surface.stains ? Coverage::kStain : kOfBlend[static_cast<size_t>(surface.blend)];
}

void SetBlending(Coverage coverage) {
  const bool blended = coverage != Coverage::kSolid && coverage != Coverage::kCutout;
  SetEnabled(GL_BLEND, blended);
  glDepthMask(!blended);
  // Decals lie in the surface that they mark.
  SetEnabled(GL_POLYGON_OFFSET_FILL, blended);
  // Negative offsets pull the decal toward the eye, so that it wins the depth test against the
  // surface it lies in.
  glPolygonOffset(-1, -2);
  // The target's alpha stays 1, since a camera's texture may be shown as an image.
  if (coverage == Coverage::kAlpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  if (coverage == Coverage::kAdditive) glBlendFunc(GL_ONE, GL_ONE);
  // Multiplies what is there by the stain: 1 leaves it alone, 0.5 halves it.
  if (coverage == Coverage::kStain) glBlendFunc(GL_DST_COLOR, GL_ZERO);
}

void SetFog(const Program& program, bool fogged) {
  const Atmosphere& atmosphere = Atmosphere::Current();
  // The lower bound keeps the division below from failing when the fog ends where it starts, or
  // before.
  const float depth = std::max(atmosphere.fogEnd - atmosphere.fogStart, 0.001f);
  // With fog from 10 to 30 this is (1.5, 0.05), and `x - y * distance` falls from 1 at 10 to 0 at
  // 30. (1, 0) gives 1 at every distance.
  program.Set("fog", atmosphere.fog && fogged ? Vec2(atmosphere.fogEnd, 1) / depth : Vec2(1, 0));
  program.Set("fogColor", Vec3(atmosphere.fogColor.ToLinear()));
}

void SetLights(const Program& program, const std::vector<LightSource>& lights, const SurfaceFeatures& features,
               const Vec3& eye) {
  // As many slots as `features.lights` are sent, however few lights there are; those left over
  // stay zero, and so black. Neither count may exceed `kMostLights`.
  std::array<Vec4, Quality::kMostLights> places{}, colors{}, cones{}, spreads{};
  for (size_t i = 0; i < lights.size(); ++i) {
    const LightSource& light = lights[i];
    colors[i] = Vec4(light.color, light.dynamic || !features.lightMap);
    cones[i] = Vec4(0, 0, 0, 1);
    if (light.directional) {
      places[i] = Vec4(-light.axis * kSunDistance, 0);
      continue;
    }
    places[i] = Vec4(light.position - eye, 1 / (light.range * light.range));
    spreads[i].x = 1 / (kLightHalfDistance * kLightHalfDistance);
    if (light.spotAngle > 0) {
      const Vec2 edges = SpotCosines(light.spotAngle);
      // Its xyz dotted with the direction to the light, plus w, gives 0 at the cosine `edges.x`
      // and 1 at `edges.y`: with edges of 0.8 and 0.9, a cosine of 0.85 gives 0.5. The (0, 0, 0,
      // 1) set above gives 1 all round.
      cones[i] = Vec4(-light.axis, -edges.x) / (edges.y - edges.x);
    }
  }
  program.Set("lightPlaces", std::span(places).first(features.lights));
  program.Set("lightColors", std::span(colors).first(features.lights));
  program.Set("lightCones", std::span(cones).first(features.lights));
  program.Set("lightSpreads", std::span(spreads).first(features.lights));
}

struct Shading {
  SurfaceFeatures features;
  LightChoice choice;
};

Shading ChooseShading(const DrawItem& item, const Lighting& lighting) {
  const Quality& quality = Quality::Current();
  const Coverage coverage = CoverageOf(item.surface);
  if (coverage == Coverage::kStain) return {{coverage}};
  // Particles and sprites face every way, and light that adds or glows drowns what falls on it.
  if (!item.mesh || coverage == Coverage::kAdditive || item.surface.glow >= 1) {
    // No lights are asked for, but Draw still adds the choice's `fill` to the ambient light.
    if (!item.lightMap) return {{coverage}, lighting.ForObject(item.litBounds, 0)};
  }

  const bool glossy = quality.gloss && item.surface.gloss >= kLeastGloss;
  if (!item.lightMap) {
    // The count is the setting's, not that of the lights found, so that one program serves items
    // with few lights or many.
    return {{coverage, false, quality.objectLights, glossy}, lighting.ForObject(item.litBounds, quality.objectLights)};
  }
  LightChoice choice = lighting.ForBaked(item.bounds, glossy, quality.surfaceLights);
  if (choice.lights.empty()) return {{coverage, true}};
  return {{coverage, true, quality.surfaceLights, glossy}, std::move(choice)};
}

}  // namespace

DrawQueue ScenePass::Gather(const Viewpoint& viewpoint) {
  layouts_.DropExpired();
  const Atmosphere& atmosphere = Atmosphere::Current();
  // Fogged things beyond the fog's end look just like such a background, so the queue is given
  // that distance as its limit.
  const bool fogMatchesBackground = atmosphere.fog && viewpoint.background == Background::kColor &&
                                    viewpoint.clearColor.WithAlpha(1) == atmosphere.fogColor.WithAlpha(1);
  DrawQueue queue(viewpoint.view, fogMatchesBackground ? atmosphere.fogEnd : kInfinity, layouts_);
  for (const Renderer* renderer : RenderWorld::Live().renderers) {
    if (viewpoint.layers.Has(renderer->Owner().GetLayer())) renderer->Guard([&] { renderer->Submit(queue); });
  }
  queue.Sort();
  return queue;
}

void ScenePass::Draw(const Viewpoint& viewpoint, const DrawQueue& queue, const Target& target,
                     const Asset<Texture>& drawnInto) {
  const Mat4 flip = glm::scale(Mat4(1), Vec3(1, target.topRowFirst ? -1 : 1, 1));
  const Picture picture{viewpoint.view.Position(), flip * viewpoint.view.Projection(), target.topRowFirst,
                        Film(viewpoint.effects, target.size), Lighting(viewpoint.view)};
  const auto drawAll = [&](bool blended) {
    // The picture's uniforms have to be set again: they may be left from another picture, and the
    // sky puts a program of its own in use between the two rounds.
    inUse_ = nullptr;
    for (const DrawItem& item : queue.Items()) {
      if (item.surface.IsBlended() == blended && (!drawnInto || item.surface.texture != drawnInto)) Draw(item, picture);
    }
  };

  target.Bind();
  // glClear heeds the depth mask, which blended items leave off.
  glDepthMask(true);
  glDepthFunc(GL_LEQUAL);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Fill(GL_ARRAY_BUFFER, queueVertices_, queue.Vertices(), GL_STREAM_DRAW);

  drawAll(false);
  // Over plain black, the clear above has done the work already.
  if (viewpoint.background == Background::kSky || viewpoint.clearColor.WithAlpha(1) != kBlack) {
    if (!sky_) sky_.emplace(device_);
    sky_->Draw(viewpoint, picture.film, target.topRowFirst);
  }
  drawAll(true);
  glDisable(GL_DEPTH_TEST);
}

void ScenePass::Draw(const DrawItem& item, const Picture& picture) {
  const Surface& surface = item.surface;
  const auto [features, choice] = ChooseShading(item, picture.lighting);
  const float power = LightDimmer::LevelAt(item.renderer->Owner());
  const Mat3 basis(item.matrix);
  const bool mirrored = glm::determinant(basis) < 0;
  Mat4 model = item.matrix;
  // SetLights places lights relative to the eye as well, so the two have to change together.
  model[3] -= Vec4(picture.eye, 0);

  const Program& program = Use(features, picture);
  program.Set("model", model);
  program.Set("color", surface.color.ToLinear() * item.renderer->color.ToLinear());
  program.Set("ambient", Vec3(Atmosphere::Current().ambient.ToLinear()) + choice.fill);
  program.Set("glow", surface.glow * power);
  SetFog(program, surface.fogged);
  if (features.lights > 0) {
    program.Set("normalMatrix", glm::transpose(glm::inverse(basis)));
    program.Set("gloss", surface.gloss);
    SetLights(program, choice.lights, features, picture.eye);
  }
  if (features.lightMap) {
    program.Set("lightMapScale", kLightMapRange * power);
    device_.Bind(1, item.lightMap, Filter::kFullSize);
  }
  device_.Bind(0, surface.texture, Quality::Current().trilinear ? Filter::kTrilinear : Filter::kNearestSize);

  SetBlending(features.coverage);
  SetEnabled(GL_DEPTH_TEST, !surface.onTop);
  SetEnabled(GL_CULL_FACE, !surface.twoSided);
  // Unmirrored front faces wind clockwise. A mirrored matrix and an upside-down target each
  // reverse that, and together they cancel out.
  glFrontFace(mirrored == picture.upsideDown ? GL_CW : GL_CCW);

  const bool fromQueue = item.firstVertex >= 0;
  UseVertices(fromQueue ? GLuint{queueVertices_} : device_.VerticesOf(item.mesh), sizeof(Vertex),
              std::max(item.firstVertex, 0), kVertexLayout);
  item.mesh ? device_.DrawMesh(item.mesh, item.firstIndex, item.indexCount) : device_.DrawQuads(item.indexCount / 6);
}

const Program& ScenePass::Use(const SurfaceFeatures& features, const Picture& picture) {
  auto found = programs_.find(features);
  // A `Program` can't be copied or moved, so it is built in place. Map nodes stay put, so `inUse_`
  // remains valid as more are added.
  if (found == programs_.end()) found = programs_.try_emplace(features, SurfaceShader(features)).first;
  const Program& program = found->second;
  if (std::exchange(inUse_, &program) != &program) {
    program.Use();
    program.Set("projection", picture.projection);
    program.Set("lightMap", 1);
    picture.film.ApplyTo(program);
  }
  return program;
}

}  // namespace kessfall::gl
