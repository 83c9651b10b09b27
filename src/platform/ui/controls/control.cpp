#include "platform/ui/controls/control.h"

#include "platform/ui/canvas.h"

namespace kessfall {
namespace {

/// In canvas units; a finger rolls about this far in a tap.
constexpr float kLongestTap = 12;

}  // namespace

bool Pointer::HasTravelled() const {
  return glm::distance(position, start) > kLongestTap * Canvas::ScreenPixelsPerUnit();
}

void Control::Release() {
  if (std::exchange(pressed_, false)) Guard([this] { OnRelease(); });
}

void Control::Describe(Fields& fields) { fields.Optional("interactable", interactable); }

}  // namespace kessfall
