/*
 * Picks the colour for a control's state. A press without a `pressed` colour falls back to
 * `selected` if that applies, then to `hover`, even with nothing hovering.
 */
#include "platform/ui/graphic.h"

namespace kessfall {

Color Graphic::ColorFor(const ControlLook& look) const {
  if (look.pressed && pressed) return *pressed;
  if (look.selected && selected) return *selected;
  return (look.hovered || look.pressed) && hover ? *hover : color;
}

void Graphic::Describe(Fields& fields) {
  fields.Optional("color", color);
  fields.Optional("pressed", pressed);
  fields.Optional("selected", selected);
  fields.Optional("hover", hover);
}

}  // namespace kessfall
