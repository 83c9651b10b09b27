#pragma once

#include <functional>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace kessfall {

/// The body, voice and weapon of one of the opening's guards. Another behaviour tells him what to do.
class ArmedGuard : public Behaviour {
 public:
  Ref<Animator> anid;

  /// Cuts off whatever he was saying.
  void Say(Asset<AudioClip> line) const { CommunicationSource->Play(std::move(line)); }
  void Pose(std::string_view clip) const;
  /// One frame of a turn.
  void Face(const Vec3& point) const;

  /// Takes aim, and then fires until the player is dead, turning with `target`. `hit` is what each shot does. He
  /// takes such an order only once.
  void OpenFire(Ref<GameObject> target, float aimSeconds, std::function<void()> hit);
  bool IsFiring() const { return firing_; }

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  Routine Shoot(float aimSeconds, std::function<void()> hit);

  Ref<AudioSource> CommunicationSource, weapon;
  Ref<GameObject> flash;
  Ref<GameObject> target_;
  bool firing_ = false;
};

/// Sounds the footfalls of a figure's clips.
class GuardFootSteps : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 private:
  void playFootStep();

  Ref<AudioSource> source;
};

}  // namespace kessfall
