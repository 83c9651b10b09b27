#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

class Camera;
class LevelObject;
class Lever;

/// The chamber of 106. The lure's screams draw it into the box, if the magnet is off; the magnet then holds it, if it
/// is on in time. There is one try, and a miss brings 106 to the player.
class ZRN106Room : public Behaviour {
 public:
  Ref<Lever> magnet, sound;  ///< Each is on while it is down.
  bool runned = false;       ///< The button has been pressed.
  bool cantrun = false;      ///< 106 has answered, one way or the other.

  void UseLever(int lever);

  void Describe(Fields& fields) override;

 private:
  /// The room's `EventState`.
  enum Progress : int { kEmpty, kLured };

  void Start() override;
  void Update() override;

  void MoveBox() const;
  void Chatter();
  void RunBreaker();
  void Lure();
  void CloseTrap();
  void Release();
  void TakeSubject();
  void ApplySound() const;

  Ref<LevelObject> lo;
  Ref<GameObject> box, point1, point2;  ///< The magnet lifts the box from the one to the other.
  Ref<AudioSource> staticAudio, lureSubject, magnetAudio;
  Ref<Animator> subject_;
  Ref<Animator> prisoner_;  ///< Stands for 106 while that is in the box, and carries its music.
  Ref<GameObject> zrn106decal;
  Ref<Camera> ctv;
  float tim = 6;          ///< Seconds until the subject speaks again.
  bool sectimer = false;  ///< The breaker has struck.
  float sectim = 0;       ///< Seconds from then until 106 answers.
  float thtim = 14;       ///< Seconds for which it stays in the box of its own accord.
};

/// The button that works the femur breaker. While the player stands by it, a tap presses it.
class ZRN106RoomButton : public Behaviour {
 public:
  Ref<ZRN106Room> room106;
  bool canuse = false;

  void Describe(Fields& fields) override;

 private:
  void Update() override;
};

}  // namespace kessfall
