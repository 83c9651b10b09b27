#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/image.h"

namespace kessfall {

class CellScript;
class NAV;
class NightVision;
class Radio;

/// The values of `ItemsStatus::wearingVest`. Save files hold these numbers.
enum Vest : int { kVestDropped = 0, kNoVest = 1, kVest = 2, kFineVest = 3 };

/// What the player wears, holds and reads.
class ItemsStatus : public Behaviour {
 public:
  static inline Ref<ItemsStatus> instance;

  /// What is worn on the head: 0 nothing, 1 to 3, 9 and 10 masks, 4 to 6 night vision, 7 and 8 the 1499 masks, 11 the
  /// 178 glasses.
  int s1 = 0;
  int s2 = 0;                ///< What is held: 0 nothing, 1 and 2 radios, 3 to 6 maps, 7 the broken radio.
  int old_s1 = 0;            ///< What was last put on, until it has been taken off.
  Ref<CellScript> cs1, cs2;  ///< The cells of the worn and the held item.
  int cellS1 = 0;            ///< Their indices, for a save.
  int cellS2 = 0;

  bool wearing714 = false;  ///< The ring.
  int wearingVest = kNoVest;
  bool using427 = false;  ///< The amulet.
  float timer427 = 0;     ///< The seconds for which it has been open.

  Ref<GameObject> documentObject;         ///< The picture being read.
  std::vector<Asset<Texture>> documents;  ///< Named "documents/" and an id.
  Ref<GameObject> monitor;                ///< The save monitor that the player stands at.
  Ref<GameObject> saveButton;

  bool BreathesThroughMask() const;
  bool WearsNightVision() const;
  /// Worn, held or open.
  bool IsInUse(const CellScript& cell) const;

  /// Puts the code `item` into the slot `s`, or empties the slot if it is there already.
  void ChangeItem(int s, int item);
  /// Wears or holds the cell's item in place of any other, or puts it away if it is in use.
  void Toggle(CellScript& cell);
  /// Ends whatever use the cell's item is in. It stays in its cell.
  void PutAway(const CellScript& cell);
  /// Keeps an item in use on its way from one cell to another.
  void FollowMove(const CellScript& from, CellScript& to);
  /// Takes off what is worn, and puts `code` on from the same cell.
  void ChangeInto(int code);
  /// These apply `s1` and `s2`.
  void EquipItem();
  void EquipItem2();
  /// Applies the fields that a restore has written.
  void LoadSave();

  void WearRing(bool worn);
  /// The ring leaves its wearer almost no breath; without it they have all of theirs.
  void ApplyRingToStamina() const;

  // amulet.cpp
  void Start427();
  void Stop427();
  /// Whether it holds off bleeding and disease.
  bool AmuletProtects() const;
  /// Its next use begins the transformation.
  void SkipAmuletHealing();

  // viewer.cpp
  void OpenDocument(const std::string& docName);
  /// With no name there is no picture, and only the offer to save.
  void ShowScreen(const std::string& scrName);
  /// Draws the view to a save monitor until the player walks away.
  void StandAt(GameObject& saveMonitor);
  void CloseViewer();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { instance = this; }
  void Bind(int slot, CellScript& cell);

  // worn_items.cpp
  void PutOn();
  void TakeOff();

  // amulet.cpp
  void ZRN427Update();
  void HealByAmulet();
  void Deform();

  // viewer.cpp
  void Awake() override;
  void Update() override;
  void ShowPicture(const std::string& name) const;
  void SwapInMonitorControls(bool swapped) const;
  void OfferSave(bool offered) const;

  Ref<Image> overlay;
  Asset<Texture> gasmask, nvg, zrn178;  ///< Its pictures.
  Ref<NightVision> nightVision_;
  Ref<Radio> radio;
  Ref<GameObject> radio_broken;
  Ref<NAV> navigator;

  Ref<AudioSource> zrn427sourceEffect, zrn427sourceTransform;
  Asset<Texture> decal427;

  Ref<GameObject> input;                            ///< The on-screen controls of a monitor's picture.
  Ref<GameObject> documentPrompt_, monitorPrompt_;  ///< These name the key that closes each.
};

}  // namespace kessfall
