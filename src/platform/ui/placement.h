// Works out where widgets are. It runs only when something asks: a press, a picture or a question from the game.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/rect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace kessfall {

class Control;

/// A widget's rectangle on the screen. Its own space runs from (0, 0) at its bottom left to `size`.
struct Placement {
  Mat3 toScreen{1};
  Vec2 size{0};

  Vec2 ToScreen(Vec2 local) const { return toScreen * Vec3(local, 1); }
  Vec2 FromScreen(Vec2 pixels) const { return glm::inverse(toScreen) * Vec3(pixels, 1); }
  float PixelsPerUnit() const { return glm::length(Vec2(toScreen[1])); }
  /// Neither turned nor mirrored.
  bool IsUpright() const { return toScreen[0].y == 0 && toScreen[0].x > 0 && toScreen[1].y > 0; }
  Rect ScreenRect() const;
};

/// An object that is on show, with what it inherits from those above it.
struct ShownWidget {
  GameObject* object;
  Placement placement;
  float opacity = 1;
  std::optional<Rect> clip;
  Control* control = nullptr;  ///< The nearest, from this object upwards.
  bool blocks = false;

  bool Covers(Vec2 pixels) const;
  /// Whether `control` is on this very object.
  bool IsControl() const;
};

const WidgetShape& ShapeOf(const GameObject& object);
bool IsShownInParent(const GameObject& object);

/// Also for an inactive object. One with no canvas above it counts as on the screen.
Placement PlacementOf(const GameObject& object);

/// From the back to the front.
std::vector<ShownWidget> ShownOn(const Canvas& canvas);
/// The same for all screen canvases.
std::vector<ShownWidget> ShownOnScreen();

}  // namespace kessfall
