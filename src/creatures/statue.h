#pragma once

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The statue, which moves only while nobody sees it.
class ZRN173AI : public Behaviour {
 public:
  bool captured = false;  ///< The task force has boxed it.
  bool canMove = false;
  bool MOVE = false;          ///< The player's eyes are shut.
  bool horrorPlayed = false;  ///< The player has had a close look at it since it last moved.

  /// Gives it a moment to move in, watched or not.
  void BlinkMoveZRN173();

  void Describe(Fields& fields) override;

 private:
  void CloseBlinkWindow() { MOVE = false; }
};

}  // namespace kessfall
