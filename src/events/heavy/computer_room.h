#pragma once

#include <vector>

#include "events/kit/triggers.h"
#include "platform/audio/audio_source.h"

namespace kessfall {

class DoorScript;
class LevelObject;

/// The room of the computer, 079. With remote door control off, the player can get in and hear its offer: switch the
/// control on again, and it frees the gates' inner doors.
class room079 : public PlayerTrigger {
 public:
  /// The room's `EventState`.
  enum Progress : int { kLocked, kUnlocked, kSpeaking, kSpoken, kGatesFreed };

  Ref<LevelObject> lo;
  Ref<DoorScript> door;  ///< The chamber's.

  /// From the remote door control lever, which is far away: the room is switched off at the time.
  void ChangeRDState(bool enable);
  bool HasFreedGates() const;

  void Describe(Fields& fields) override;

 private:
  enum Picture : size_t { kIdle, kTalking, kWaiting };

  void Start() override;
  void OnPlayerEnter() override;

  void Speak();
  void EndSpeech();
  void Show(Picture picture) const;

  Ref<AudioSource> Message079;
  std::vector<Ref<GameObject>> zrn079;  ///< What its screen shows, by `Picture`.
  bool GateBPlayed = false;             ///< It has said that the gates are free.
};

/// Makes the buttons of both gates' inner doors work.
void FreeGateDoors();

}  // namespace kessfall
