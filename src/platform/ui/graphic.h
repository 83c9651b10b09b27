#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace kessfall {

class Painter;

/// How the nearest control above a graphic stands.
struct ControlLook {
  bool hovered = false;
  bool pressed = false;
  bool selected = false;  ///< A toggle that is on, or a field with the focus.
};

/// Something that is drawn in its object's rectangle, while enabled.
class Graphic : public Component {
 public:
  Color color = kWhite;
  // In place of `color` while the control is in that state; the first that applies counts.
  std::optional<Color> pressed;
  std::optional<Color> selected;
  std::optional<Color> hover;

  Color ColorFor(const ControlLook& look) const;
  virtual void Paint(Painter& painter, Color tint) const = 0;

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
