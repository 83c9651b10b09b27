/*
 * Keeps the offset in `content->position.y` and changes it through `ScrollTo`, which clamps it and
 * fits the thumb to it. `OnDrag` moves the content at once and adds up the frame's travel;
 * `Update` turns that sum into a speed while pressed, and lets the speed carry the content on
 * after release.
 */
#include "platform/ui/controls/scroll_list.h"

#include "platform/time/time.h"
#include "platform/ui/placement.h"

namespace kessfall {
namespace {

constexpr float kUnitsPerNotch = 72;
/// Over about this long, a drag's speed is averaged, and a glide's dies down.
constexpr float kAveragingSeconds = 0.06f;
constexpr float kGlideSeconds = 0.25f;
constexpr float kSlowestGlide = 20;

}  // namespace

KESSFALL_COMPONENT(ScrollList);

float ScrollList::ViewHeight() const { return PlacementOf(*content->Owner().Parent()).size.y; }

void ScrollList::ScrollTo(float offset) {
  const float view = ViewHeight();
  const float height = std::max(content->Size().y, view);
  content->position.y = glm::clamp(offset, 0.0f, height - view);
  if (!thumb_) return;
  thumb_->Owner().Parent()->SetActive(height > view);
  if (height <= view) return;
  // Anchors are shares of the bar, from its bottom up: with a height of 400, a view of 100 and an
  // offset of 100, the thumb spans 0.5 to 0.75.
  thumb_->anchor.max.y = 1 - Offset() / height;
  thumb_->anchor.min.y = 1 - (Offset() + view) / height;
}

void ScrollList::Wheel(float notches) {
  speed_ = 0;
  ScrollTo(Offset() - notches * kUnitsPerNotch);
}

void ScrollList::Update() {
  const float seconds = Time::RealDelta();
  const float dragged = std::exchange(draggedThisFrame_, 0);
  float offset = Offset();
  if (IsPressed()) {
    if (seconds > 0) speed_ = Lerp(speed_, dragged / seconds, seconds / kAveragingSeconds);
  } else if (std::abs(speed_) > kSlowestGlide) {
    speed_ *= std::exp(-seconds / kGlideSeconds);
    offset += speed_ * seconds;
  }
  if (followsEnd && std::exchange(knownHeight_, content->Size().y) != knownHeight_) offset = knownHeight_;
  // Even at rest, since the content or the screen may have changed size.
  ScrollTo(offset);
}

void ScrollList::OnDrag(const Pointer& pointer) {
  const float units = pointer.step.y / PlacementOf(Owner()).PixelsPerUnit();
  if (thumb_ && thumb_->IsRunning() && PlacementOf(*thumb_->Owner().Parent()).ScreenRect().Contains(pointer.start)) {
    // With content of 400 in a view of 100, moving the thumb down by 10 scrolls by 40.
    // `draggedThisFrame_` is left alone, so no glide follows.
    return ScrollTo(Offset() - units * content->Size().y / ViewHeight());
  }
  draggedThisFrame_ += units;
  ScrollTo(Offset() + units);
}

void ScrollList::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Required("content", content);
  fields.Optional("thumb", thumb_);
  fields.Optional("followsEnd", followsEnd);
}

}  // namespace kessfall
