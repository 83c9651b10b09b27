#pragma once

#include <string>

#include "platform/content/content.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

/// Where an item goes when it is used. Save files hold these numbers.
enum Slot : int { kNoSlot = 0, kWornSlot = 1, kHeldSlot = 2 };

/// Something in the world that the player can pick up, or that answers to the attempt.
class ItemScript : public Behaviour {
 public:
  std::string prefab;    ///< The item's id, which is also the name of its template.
  std::string itemText;  ///< A plain name, the same in every language.
  int s = kNoSlot;       ///< Its `Slot`.
  int ItemInt = 0;       ///< Its code in that slot.
  std::string img;       ///< For a "screen", the picture to show. With none, it is a place to save at.
  Asset<Texture> spr;    ///< Its picture in a cell.
  float usedis = 2;      ///< Within this, it gets the marker when another item has been picked up.
  int pickSound = 0;
  int itemState = 0;  ///< A device's charge.
  bool ignoreTrigger = false;

  bool canuse = false;        ///< The player is in reach.
  Ref<GameObject> cantTouch;  ///< While this exists, the item is out of bounds.

  /// Lowers it onto whatever is not far below.
  void CheckGround() const;

  void LetPlayerThrough() const;

  bool CanBeTaken() const { return canuse && !cantTouch; }
  /// Makes it what a tap picks up.
  void TakeMarker();
  /// Gives the marker to the first other item that is close enough. False if there is none.
  bool PassMarkerOn() const;

  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Start() override;
  void OnDisable() override;
  bool HasMarker() const;
  void ShareChargeWithSave();
};

/// A copy of an item's template, lying on the ground below `position`, where the player can walk through it.
Ref<ItemScript> LayItem(const Asset<Template>& source, const Vec3& position);
/// In the player's language.
std::string ItemName(std::string_view id);
void PlayPickUpSound(int pickSound);

/// Marks what a new game places. A load removes these, and brings back those that its save holds.
class StartItems : public Component {
 public:
  void Delete() const;
};

}  // namespace kessfall
