/*
 * Turns a pointer position into a value, and the value into the fill's right anchor.
 * `SetValueQuietly` clamps and stores; `SetValue` goes through it and adds the announcement.
 */
#include "platform/ui/controls/slider.h"

#include "platform/ui/placement.h"

namespace kessfall {

KESSFALL_COMPONENT(Slider);

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueQuietly(value);
  // Compared after clamping, so pushing past a limit already reached announces nothing.
  if (value_ != before) onChange(value_);
}

void Slider::SetValueQuietly(float value) {
  value_ = glm::clamp(value, min, max);
  fill_->anchor.max.x = (value_ - min) / (max - min);
}

bool Slider::TakesDrag(const Pointer& pointer) const {
  const Vec2 travel = glm::abs(pointer.position - pointer.start);
  return pointer.HasTravelled() && travel.x >= travel.y;
}

void Slider::OnDrag(const Pointer& pointer) {
  const Placement track = PlacementOf(*fill_->Owner().Parent());
  // Taken from where the pointer is, not how far it moved, so `OnClick` can share it. With limits
  // 1 and 9, a step of 2 and the pointer at 0.4 of the track, 3.2 rounds to 4 and gives 5.
  const float amount = track.FromScreen(pointer.position).x / track.size.x * (max - min);
  SetValue(min + (step > 0 ? std::round(amount / step) * step : amount));
}

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("min", min);
  fields.Optional("max", max);
  fields.Optional("step", step);
  fields.Optional("value", value_);
  fields.Required("fill", fill_);
  fields.Optional("onChange", onChange);
}

void Slider::Validate() const {
  // Equal limits would make `SetValueQuietly` divide by zero.
  if (min >= max) throw std::runtime_error("min must be less than max");
}

}  // namespace kessfall
