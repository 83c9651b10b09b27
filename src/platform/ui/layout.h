#pragma once

#include <array>
#include <vector>

#include "platform/core/rect.h"
#include "platform/scene/component.h"

namespace kessfall {

enum class Flow { kColumn, kRow, kGrid };

constexpr auto EnumNames(Flow) { return std::array{"column", "row", "grid"}; }

/// Sets the active children side by side, from the top left. Each has its widget's size, or without a widget that of
/// its content; one with no size across a row or a column fills it.
class Layout : public Component {
 public:
  struct Slot {
    const GameObject* child;
    Rect rect;
  };

  Flow flow = Flow::kColumn;
  float spacing = 0;
  Vec2 padding{0};   ///< At the sides; above and below.
  Vec2 align{0, 1};  ///< Where the children go if there is room to spare, like a pivot.
  int columns = 1;   ///< Of a grid, whose cells are all as large as its largest child.

  /// The places of the children, in their order, within a rectangle of `size`.
  std::vector<Slot> Arrange(Vec2 size) const;
  float ContentWidth() const;
  float ContentHeight(float width) const;

  void Describe(Fields& fields) override;
  void Validate() const override;

 private:
  struct Item;

  std::vector<Item> Items() const;
  void ShareOut(std::vector<Item>& items, int axis, float room) const;
  /// The children with their widths and heights settled for a rectangle of `width`, and no room shared out downwards.
  std::vector<Item> Measure(float width) const;
  Vec2 Extent(const std::vector<Item>& items) const;
  int Columns(size_t count) const;
  static Vec2 Largest(const std::vector<Item>& items);
};

/// The size that an object's `Layout` or `Label` needs.
float ContentWidth(const GameObject& object);
float ContentHeight(const GameObject& object, float width);

}  // namespace kessfall
