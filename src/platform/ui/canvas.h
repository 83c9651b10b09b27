#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace kessfall {

/// The root of a tree of widgets: the whole screen, or a panel in the world. One below another is a root of its own.
class Canvas : public Component {
 public:
  /// A screen canvas is 720 units high, and at least this wide: on a narrower screen it becomes higher instead.
  static constexpr float kLeastWidth = 1200;
  static constexpr float kLeastHeight = 720;

  int order = 0;  ///< The higher is in front; among equals, the later in the scene.
  /// Makes it a panel of this many units around the object's origin, read from -z. It cannot be pressed.
  std::optional<Vec2> panel;
  float unitSize = 0.005f;  ///< The length of one of a panel's units, in the object's own space.

  static float ScreenPixelsPerUnit();
  /// A panel has one pixel to the unit.
  float PixelsPerUnit() const { return panel ? 1 : ScreenPixelsPerUnit(); }
  /// In units.
  Vec2 Size() const;
  Mat4 PanelToWorld() const;

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
