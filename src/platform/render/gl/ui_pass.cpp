/*
 * Draws the UI's lists of triangles, either flat over a target or as canvases standing in the
 * world. Both ways set up their own program and depth test, then share one Draw, which refills a
 * single vertex buffer for each list and binds a texture for each batch.
 */
#include "platform/render/gl/ui_pass.h"

#include <fmt/format.h>

#include "platform/render/gl/fog.h"

namespace kessfall::gl {
namespace {

// The order gives the locations 0, 1 and 2 in the shader.
constexpr Attribute kVertexLayout[] = {{offsetof(DrawVertex, position), 2},
                                       {offsetof(DrawVertex, uv), 2},
                                       {offsetof(DrawVertex, color), 4, GL_UNSIGNED_BYTE}};

constexpr std::string_view kSource = R"(
VARYING vec3 position;
VARYING vec2 uv;
VARYING vec4 tint;

#ifdef VERTEX
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 projection;
uniform mat4 model;

void main() {
  position = (model * vec4(vertexPosition, 0.0, 1.0)).xyz;
  uv = vertexUv;
  tint = vertexColor;
  gl_Position = projection * vec4(position, 1.0);
#ifdef IN_WORLD
  PassFilm();
  PassFog();
#endif
}

#else
uniform sampler2D image;
out vec4 pixel;

void main() {
  pixel = texture(image, uv) * tint;
#ifdef IN_WORLD
  pixel.rgb = Develop(mix(fogShade, ToLinear(pixel.rgb), Clearness(length(position))));
#endif
}
#endif
)";

}  // namespace

UiPass::UiPass(Device& device)
    : device_(device),
      overlayProgram_(std::string(kSource)),
      worldProgram_(fmt::format("#define IN_WORLD\n{}{}{}", kFilmShader, kFogShader, kSource)) {}

void UiPass::DrawOverlay(const UiPicture& ui, const Target& target) {
  target.Bind();
  glDisable(GL_DEPTH_TEST);
  overlayProgram_.Use();
  overlayProgram_.Set("model", Mat4(1));
  // One unit is one pixel, with the origin at the lower left.
  overlayProgram_.Set("projection", glm::ortho<float>(0, target.size.x, 0, target.size.y));
  Draw(ui.overlay, ui.atlas);
}

void UiPass::DrawInWorld(const UiPicture& ui, const Picture& picture) {
  glEnable(GL_DEPTH_TEST);
  worldProgram_.Use();
  worldProgram_.Set("projection", picture.projection);
  picture.film.ApplyTo(worldProgram_);
  SetFog(worldProgram_, true);
  for (const WorldDrawList& canvas : ui.inWorld) {
    if (!picture.viewpoint.layers.Has(canvas.layer)) continue;
    // Positions come out relative to the eye, so their length in the shader is the distance that
    // the fog needs.
    worldProgram_.Set("model", picture.FromEye(canvas.toWorld));
    Draw(canvas.list, ui.atlas);
  }
}

void UiPass::Draw(const DrawList& list, const ChangingTexture* atlas) {
  if (list.vertices.empty()) return;
  SetCoverage(Coverage::kAlpha);
  glDisable(GL_CULL_FACE);
  Fill(GL_ARRAY_BUFFER, vertices_, list.vertices, GL_STREAM_DRAW);
  UseVertices(vertices_, sizeof(DrawVertex), 0, kVertexLayout);
  for (const DrawBatch& batch : list.batches) {
    // A batch without a texture of its own draws from the atlas, if there is one.
    batch.texture || !atlas ? device_.Bind(0, batch.texture, Filter::kTrilinear) : BindAtlas(*atlas);
    device_.DrawTriangles(batch.firstVertex, batch.vertexCount);
  }
}

void UiPass::BindAtlas(const ChangingTexture& atlas) {
  device_.BindPlain(0, atlas_);
  // The upload goes to the texture bound just above, so the order matters. atlasVersion_ starts
  // empty, which equals no version, so even version 0 is uploaded the first time.
  if (std::exchange(atlasVersion_, atlas.version) != atlas.version) UploadPixels(atlas.texture);
}

}  // namespace kessfall::gl
