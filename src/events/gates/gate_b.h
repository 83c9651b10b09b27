#pragma once

#include <vector>

#include "events/gates/surface.h"
#include "events/kit/triggers.h"
#include "platform/audio/audio_source.h"

namespace kessfall {

class Apache;

/// The airfield of gate B, from the moment it is enabled: a battle is lost beyond the wall, and the warheads are
/// fired. Its own volume lies before the last gate, and is where the statue strikes if it has followed the player up.
class EXIT1 : public PlayerTrigger {
 public:
  bool AWEnabled = true;         ///< The warheads are armed.
  bool ZRN173Contained = false;  ///< The task force has boxed the statue.
  Ref<GameObject> zrn173Ending;  ///< The statue; it strikes only while it is active.

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnPlayerEnter() override;

  Routine StartEvent();
  Routine alphaWarheadsPrepare();
  Routine alphaWarheadsEnabled();
  Routine alphaWarheadsDisabled();
  Routine wait(Ending end);
  /// One frame of a soldier's walk. True once he stands at `place`, aiming.
  static bool Approach(GameObject& soldier, const GameObject& place);
  void AdvanceSoldiers();

  Ref<AudioSource> alarm;  ///< The battle.
  Ref<AudioSource> music1, music2;
  Ref<AudioSource> AW, AWFailed, Explode, siren, shoot;
  Ref<Apache> apache1, apache2, apache3;
  Ref<GameObject> MTF1, MTF2, MTFpoint1, MTFpoint2;
  std::vector<Ref<GameObject>> flashes;  ///< At the muzzles of those two.
  Ref<DoorScript> MTFDoor;
  Ref<GameObject> fireball;
  Ref<GameObject> canvas;

  bool failed = false;  ///< The warheads did not go off, and the soldiers are coming.
  bool played = false;  ///< An ending has begun.
};

}  // namespace kessfall
