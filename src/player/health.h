#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The player's physical state, and the one way to hurt them.
class Health : public Behaviour {
 public:
  static constexpr float kFatalBloodloss = 100;
  /// From here on the player can't stand up.
  static constexpr float kCripplingBloodloss = 60;

  static inline Ref<Health> instance;

  float Bloodloss = 0;
  float Injuries = 0;
  bool godmode = false;
  std::string deathMSG;       ///< For the death screen.
  float blurAmount = 0;       ///< The blur that the wounds call for.
  bool noBlurChange = false;  ///< Something else has taken over the blur.

  bool IsDead() const { return Bloodloss >= kFatalBloodloss; }
  /// Adds `damage` to the blood loss and a tenth of it to the injuries.
  void ChangeHealth(float damage, const std::string& DeathMSG);
  /// Lets the player fall if the blood loss is fatal.
  void CheckHealth(const std::string& DeathMSG);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { instance = this; }
  void OnDisable() override;
  void Start() override;
};

}  // namespace kessfall
