#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/ui/widget.h"

namespace kessfall {

/// A marker on the HUD that stays over something in the world: the hand on a button, or the sign on an item.
class ttt : public Behaviour {
 public:
  Ref<GameObject> objectToFollow;  ///< With none, the marker is hidden.

  // Empty outside a level.
  static Ref<ttt> HandMarker();
  static Ref<ttt> PickUpMarker();

  void ShowPickUpObject(Ref<GameObject> toFollow, const std::string& caption);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  Routine Follow();
  void Place() const;
  void ShowOrHide() const;

  Ref<Widget> Hand;         ///< The rectangle that moves.
  bool pickUpIcon = false;  ///< Its picture and a caption are on children.
  bool text = false;        ///< It is only a caption.
};

}  // namespace kessfall
