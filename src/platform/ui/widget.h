#pragma once

#include <array>
#include <optional>

#include "platform/core/rect.h"
#include "platform/scene/component.h"

namespace kessfall {

/// The part of its parent that a widget hangs on, in shares of the parent's size from the bottom left. On an axis
/// where the two differ, the widget stretches. In content: [x, y], [left, bottom, right, top], or a name in widget.cpp.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

template <>
struct Codec<Anchor> {
  static void Read(const Data& data, Anchor& anchor, const LinkScope* links);
  static Data Show(const Anchor& anchor);
};

/// Along which axes a widget takes its size from its `Label` or its `Layout`.
enum class FitContent { kNone, kWidth, kHeight, kBoth };

constexpr auto EnumNames(FitContent) { return std::array{"none", "width", "height", "both"}; }

/// Where a widget sits in its parent and how it shows, in canvas units with y up.
struct WidgetShape {
  Anchor anchor;
  std::optional<Vec2> pivot;  ///< The point that is placed, turned and scaled about, in shares of the size.
  Vec2 position{0};           ///< From the anchor, or from the place that the parent's `Layout` gives, to the pivot.
  Vec2 size{0};               ///< Added to what the anchor spans.
  float rotation = 0;         ///< Anticlockwise.
  Vec2 scale{1};
  FitContent fit = FitContent::kNone;
  float grow = 0;          ///< Its share of the room left over in a row or a column.
  bool floating = false;   ///< Keeps to its anchor inside a `Layout`.
  float opacity = 1;       ///< Of everything below, too. At 0 none of it can be pressed.
  bool clips = false;      ///< Hides whatever of its children lies outside.
  bool blocks = false;     ///< Keeps the pointer from what is behind it, and from the world.
  bool touchOnly = false;  ///< Shown only while touch is in use.
  bool keysOnly = false;   ///< Shown only while it is not.

  /// Unless it is set: the anchor's point, or the middle on an axis that stretches.
  Vec2 Pivot() const { return pivot.value_or(glm::mix(Vec2(0.5f), anchor.min, glm::equal(anchor.min, anchor.max))); }
  bool FitsWidth() const { return fit == FitContent::kWidth || fit == FitContent::kBoth; }
  bool FitsHeight() const { return fit == FitContent::kHeight || fit == FitContent::kBoth; }
};

/// A rectangle of the UI; the object's own pose plays no part. Nothing is cached, so the fields can be written at any
/// time and the answers are always current. An object below a `Canvas` that has no widget fills its parent.
class Widget : public Component, public WidgetShape {
 public:
  /// As laid out, in canvas units.
  Vec2 Size() const;
  /// Of the pivot, in pixels.
  Vec2 ScreenPosition() const;
  /// Changes `position` to put the pivot there.
  void SetScreenPosition(Vec2 pixels);
  /// In pixels; the box around it if it is turned.
  Rect ScreenRect() const;
  /// Draws it after its siblings. In a `Layout` that also makes it the last.
  void BringToFront();

  /// For an animation.
  void SetOpacity(float value) { opacity = value; }

  void Describe(Fields& fields) override;
};

}  // namespace kessfall
