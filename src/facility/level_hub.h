#pragma once

#include <array>
#include <string>
#include <vector>

#include "devices/drink.h"
#include "facility/grid.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

class AudioSource;
class DoorScript;
class KeyPadHUD;
class Label;
class testhand;

/// The level hub: what the whole level shares, and the line of hints.
class RoomTemplates : public Behaviour {
 public:
  static inline Ref<RoomTemplates> instance;

  int GeneratorSeed = 0;
  std::string originalSeed;  ///< The seed as a text.
  std::string AccessCode;    ///< The two keypad codes.
  std::string MTCode;

  std::string roomName;  ///< Where the player is.
  int PlayerZone = kNoZone;
  int ntfZone = kNoZone;                   ///< Only handed from save to save.
  std::vector<Ref<GameObject>> nearCSOpt;  ///< The rooms that are on because the player is near.

  bool intro = false;        ///< The opening sequence is running.
  bool lczlockdown = true;   ///< The light zone's checkpoints are locked.
  bool RDCEnabled = true;    ///< Remote door control is on.
  bool RDCUsed = false;      ///< Its lever has been pulled.
  bool zrn895video = true;   ///< The coffin's camera is feeding the monitors.
  bool ntf_spawned = false;  ///< The task force has arrived.
  bool toZone2 = false;      ///< The voice at the heavy zone's entrance has spoken.
  bool console_used = false;
  /// What the console offers: the registry's rooms, items and creatures, in lower case.
  std::vector<std::string> rooms_spawned, items_list, npc_list;

  std::vector<ZRN294CupsType> zrn294;   ///< The drinks that the dispenser knows.
  std::array<float, 6> ZRN1025state{};  ///< How far each disease of the book has come; 0 for health.

  int roomsCount = 0;
  int roomsFounded = 0;  ///< Rooms that the player has been in.
  int itemsRefined = 0;

  Ref<GameObject> usehand;     ///< The door button in reach.
  Ref<GameObject> pickuphand;  ///< The item in reach.
  int UseKeyCard = 0;          ///< The level of the card in use; -1 for the forest key, 0 for none.
  std::string UseHand;         ///< The id of the severed hand in use.

  Ref<GameObject> Generator;  ///< Holds the rooms. Its parent is the level's root.
  Ref<GameObject> input;      ///< The on-screen controls.
  Ref<KeyPadHUD> keypadhud;
  Ref<GameObject> panel294;                  ///< The drink dispenser's overlay.
  Ref<Label> text294;                        ///< Its line of typing.
  Ref<Label> saveText;                       ///< On the save monitors' button.
  Ref<AudioSource> stopHidingSource;         ///< Sounds when a pause is cut short.
  Ref<AudioSource> ntfSource;                ///< Announces the task force.
  Ref<Label> doc372code, burntnotecode;      ///< Where the two codes are written on their documents.
  std::vector<Asset<Template>> roomSprites;  ///< The floor decals.
  Asset<AudioClip> failed, keyentered, keyfailed, pressed, open173;

  void SetCodes() const;
  /// The first drink that answers to the name; null if none does.
  const ZRN294CupsType* getCup(std::string_view searchName) const;

  /// Shows a hint, already localised, for five seconds. An earlier hint's time running out clears it too.
  void ShowText(const std::string& text) { ShowTextTime(text, 5); }
  void ShowTextTime(const std::string& text, float delay);
  const std::string& Hint() const { return hint_; }
  void ShowKeyPad(DoorScript& door);
  /// What the button of a save monitor does. It answers on that button.
  void SaveMonitor();
  /// Takes the hand marker off whatever it is on.
  void DropHand();
  /// The same for the pick-up marker.
  void DropPickUp();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { instance = this; }
  void Start() override;
  void hideText();
  void ListRegistry();

  // tap_dispatch.cpp
  void Update() override;
  void Press(testhand& button);
  void handDistanceAutoChecker();

  void ZRN1025Update();  // player/diseases.cpp

  std::string hint_;
};

/// Shows the hint that has this key.
void ShowHint(std::string_view key);

}  // namespace kessfall
