/*
 * Lays each new frame over a kept picture with partial weight, so that older frames fade out
 * gradually. `Accumulate` judges by frame counter and size whether the kept picture still counts,
 * softens it on request, then has `Mix` blend the frame in. `Rehearse` takes the same steps on
 * targets of its own, leaving the kept picture and `lastFrame_` alone.
 */
#include "platform/render/gl/blur_pass.h"

#include "platform/render/gl/coverage.h"
#include "platform/time/time.h"

namespace kessfall::gl {
namespace {

/// With 8 bits a slow fade would round to nothing, and leave a ghost for ever.
constexpr GLenum kMixedFormat = GL_RGB10_A2;
constexpr int kExtraBlurShrink = 4;

// Corners 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), so one triangle covers the whole
// target.
constexpr const char* kSource = R"(
#ifdef VERTEX
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0); }

#else
uniform sampler2D frame;
uniform float weight;
out vec4 pixel;

void main() { pixel = vec4(texelFetch(frame, ivec2(gl_FragCoord.xy), 0).rgb, weight); }
#endif
)";

}  // namespace

BlurPass::BlurPass(Device& device) : device_(device), program_(kSource) {}

Target BlurPass::Accumulate(const Offscreen& frame, const ImageEffects& effects) {
  const glm::ivec2 size = frame.AsTarget().size;
  const uint64_t framesPassed = Time::Frame() - std::exchange(lastFrame_, Time::Frame());
  const bool continues = mixed_ && mixed_->AsTarget().size == size && framesPassed <= 1;
  Target mixed = Offscreen::Ensure(mixed_, {.size = size, .color = kMixedFormat}).AsTarget();
  // A screenshot draws the same frame once more.
  if (continues && framesPassed == 0) return mixed;

  // Only the old picture is softened, since the new frame is mixed in afterwards: 1280 by 720 goes
  // down to 320 by 180 and up again.
  if (continues && effects.extraBlur) {
    const Offscreen::Format small{.size = glm::max(size / kExtraBlurShrink, 1), .color = kMixedFormat};
    const Target shrunken = Offscreen::Ensure(shrunken_, small).AsTarget();
    Copy(mixed, shrunken);
    Copy(shrunken, mixed);
  }

  // A blur of 0.8 gives the frame a weight of 0.2. Starting afresh, the weight of 1 covers
  // whatever the target held.
  Mix(mixed, frame, continues ? 1 - Clamp01(effects.blur) : 1.0f);
  return mixed;
}

Target BlurPass::Rehearse(const Offscreen& frame) {
  Target mixed = Offscreen::Ensure(rehearsal_, {.size = frame.AsTarget().size, .color = kMixedFormat}).AsTarget();
  const Target shrunken =
      Offscreen::Ensure(shrunkenRehearsal_, {.size = glm::ivec2(1), .color = kMixedFormat}).AsTarget();
  Copy(mixed, shrunken);
  Copy(shrunken, mixed);
  Mix(mixed, frame, 1);
  return mixed;
}

void BlurPass::Mix(const Target& into, const Offscreen& frame, float weight) {
  into.Bind();
  glDisable(GL_DEPTH_TEST);
  SetCoverage(Coverage::kAlpha);
  program_.Use();
  program_.Set("weight", weight);
  device_.BindPlain(0, frame.ColorTexture());
  device_.DrawFullScreen();
}

}  // namespace kessfall::gl
