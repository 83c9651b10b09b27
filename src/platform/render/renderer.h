#pragma once

#include "platform/scene/component.h"

namespace kessfall {

class DrawQueue;

/// A component that shows something in the world.
class Renderer : public Component {
 public:
  Color color = kWhite;  ///< Multiplies the colour of whatever it shows.

  /// Holds while switched off, too.
  virtual Bounds WorldBounds() const = 0;
  /// Running, with its bounds in the view of a running camera, walls or no walls. It needs no picture to be drawn.
  bool IsVisible() const;

  /// Adds what it shows, if that is in the queue's view. It must change nothing that the game can tell.
  virtual void Submit(DrawQueue& queue) const = 0;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kessfall
