/*
 * Counts frames and real seconds, and shows their average about twice a second.
 */
#include "shell/settings/frame_counter.h"

#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/label.h"

namespace kessfall {
namespace {

constexpr float kSampleSeconds = 0.5f;

}  // namespace

KESSFALL_COMPONENT(FrameCounter);

void FrameCounter::Update() {
  ++frames_;
  seconds_ += Time::RealDelta();
  if (seconds_ < kSampleSeconds) return;
  // 31 frames in 0.5 s show as 62 FPS.
  GetComponent<Label>()->text = fmt::format("{:.0f} FPS", static_cast<float>(frames_) / seconds_);
  frames_ = 0;
  seconds_ = 0;
}

}  // namespace kessfall
