#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

/// The player's physical state, and the one way to hurt them.
class Health : public Behaviour {
 public:
  static constexpr float kFatalBloodloss = 100;
  /// From here on the player can't stand up.
  static constexpr float kCripplingBloodloss = 60;
  /// Damage that nobody survives.
  static constexpr float kLethal = 9999999;

  static inline Ref<Health> instance;
  static inline bool notarget = false;  ///< Creatures and soldiers ignore the player.

  float Bloodloss = 0;
  float Injuries = 0;   ///< From 1 upwards they bleed.
  float HealTimer = 0;  ///< Seconds left of an injection.
  bool godmode = false;
  std::string deathMSG;       ///< For the death screen.
  float blurAmount = 0;       ///< The blur that the wounds call for.
  bool noBlurChange = false;  ///< Something else has taken over the blur.
  bool noBloodDrop = false;   ///< The last damage left no open wound.

  bool IsDead() const { return Bloodloss >= kFatalBloodloss; }
  /// The fall has begun. Healing doesn't take this back.
  bool HasDied() const { return died_; }

  /// Adds `damage` to the blood loss and a tenth of it to the injuries.
  void ChangeHealth(float damage, const std::string& DeathMSG) { Hurt(damage, DeathMSG, true); }
  void ChangeHealthWithoutBlood(float damage, const std::string& DeathMSG) { Hurt(damage, DeathMSG, false); }
  /// Lets the player fall if the blood loss is fatal. An empty text keeps the message of the last wound.
  void CheckHealth(const std::string& DeathMSG);
  /// One gunshot, which hits with the probability `hitProb`. `particles` has no effect.
  void Shoot(float hitProb, bool particles, bool instaKill, const std::string& dmsg);
  /// Lowers both, but not below 0.
  void Heal(float bloodloss, float injuries);
  void HealFully() { Bloodloss = Injuries = 0; }
  /// Heals fully, and takes a death back.
  void Revive();
  /// Lets a drop with this picture fall on the floor.
  void dropDecal(const Asset<Texture>& spr);

  /// The player falls, and wakes in the pocket dimension.
  void TeleportToPD();
  /// The same without the fall; `message` is the hint on waking.
  void TeleportToPDNoAnim(const std::string& message);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { instance = this; }
  void OnDisable() override;
  void Start() override;

  void Hurt(float damage, const std::string& DeathMSG, bool bleeds);
  void Kill(const std::string& DeathMSG);
  void DeathWait();
  void HealthUpdate();
  void Bleed();
  void Weaken();

  // pocket_transfer.cpp
  Routine FallIntoPD();
  Routine ArriveInPD(std::string message);

  std::vector<Asset<Texture>> bloodDrops;
  Asset<Template> bloodDropSpawn;
  Ref<GameObject> bloodDropTransform;
  std::deque<Ref<GameObject>> drops_;  ///< The oldest first.
  bool died_ = false;
};

}  // namespace kessfall
