#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class Elevator;

/// A door, with its access rules. Its buttons are `testhand`s below it.
class DoorScript : public Behaviour {
 public:
  /// The `keyCode` of a keypad that accepts nothing.
  static constexpr std::string_view kNoValidCode = "0";

  bool opened = false;
  bool en = true;              ///< Can be worked; false for a moment after each movement.
  Ref<DoorScript> SecondDoor;  ///< Moves whenever this one is used.
  Ref<Elevator> elev;          ///< A use calls this instead of moving the door.

  int key = 0;          ///< The card level it needs. On the forest's doors: 1 the way in, 2 and 3 the ways out.
  std::string hand;     ///< The hand that its scanner wants.
  std::string keyCode;  ///< Where its keypad's code comes from; empty for no keypad.

  bool checkpoint = false;    ///< Refuses during the light zone's lock-down, and closes by itself.
  bool checkpoint2 = false;   ///< Refuses while the infection chamber is open.
  bool lockroom = false;      ///< Closes by itself.
  bool fakeElev = false;      ///< Sounds like an elevator's, whether or not it has one.
  bool zrn860door = false;    ///< A wooden door into or out of the forest.
  bool room2pdDoor = false;   ///< Gives the player a fright the first time they open it.
  bool ignoreZRN079 = false;  ///< The computer never slams it.

  bool DoorGeneration = false;      ///< Placed between two rooms by the level.
  int RandomForDoorGeneration = 0;  ///< Of two in one place, the higher stays.
  bool ntf = false;                 ///< A soldier has opened it, and it will close again.
  bool zrn049 = false;              ///< The same for a creature.

  Ref<DoorScript> NearestDoor;  ///< Its twin, once `CDG` has looked for one.
  Ref<NavObstacle> obstacle;

  /// With `zrn` it flips without any check; otherwise it is used by the player, with whatever they hold out.
  /// `zrn173opens` gives the sound of the statue forcing it.
  void UseDoor(bool zrn, bool zrn173opens);
  /// Opens or shuts it without any check, even while it is moving; nothing happens if it is so already.
  void Force(bool wantOpen);
  /// Opens it for a soldier, or for a creature. Either way it closes by itself, and its partner stays as it is.
  void OpenNTF();
  void Open049();
  /// Brings pose, sound and timers in line with `opened`, unless it can't be worked just now.
  void UpdateDoorState(bool zrn173opens);
  /// A checkpoint's, while its zone is sealed.
  bool IsLockedDown() const;
  /// Sets `door` on all its buttons, or clears it, which leaves them dead.
  void ConnectButtons(bool connected);

  /// For a placed door: removes it if it has a twin that wins, and seals it for good if it has none.
  void CDG() { CheckDoorGeneration(); }
  /// Starts the leaf moving if it isn't where `opened` says.
  void miniFix();
  void ChangeObstacleState();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FitOut();
  void OpenForSomeoneElse();

  // door_access.cpp
  bool ScannerAdmits();
  bool ReaderAdmits();
  /// Shows a hint, and plays a sound at the door.
  void Answer(std::string_view hintKey, const Asset<AudioClip>& clip = nullptr);
  void ZRN106Play();

  void Move();
  void StartClosing();
  std::string_view WantedState() const;
  Routine CanOpen();
  Routine CheckPointEnumerator();
  Routine ZRN049Enumerator();
  void CloseByItself();

  // door_twins.cpp
  void CheckDoorGeneration();
  void GetDoor();
  void Seal();

  Ref<Animator> anim;
  Ref<AudioSource> aud2;
  Ref<BoxCollider> bCollider;
  std::vector<Asset<AudioClip>> open, close;
  bool owesClosing_ = false;  ///< It is to close by itself, even if it is switched off in between.
};

}  // namespace kessfall
