#pragma once

#include "platform/scene/behaviour.h"
#include "player/equipment/battery_gauge.h"

namespace kessfall {

/// Sight through goggles: a brighter, tinted picture without fog, for as long as their battery lasts.
class NightVision : public Behaviour {
 public:
  /// How much brighter the goggles make the view than the settings have it.
  static constexpr float kBrightnessGain = 2;

  struct Model {
    Color color = kWhite;
    bool needsCharge = false;
    bool listsPeople = false;
  };

  /// The goggles are those in the worn slot's cell.
  void SwitchOn(const Model& model);
  void SwitchOff();

  void Describe(Fields& fields) override;

 private:
  void updateBattery();

  Ref<BatteryGauge> nvgbatObject;
  Ref<GameObject> nvsuper;   ///< The list of people.
  Ref<GameObject> blackNVG;  ///< All that dead goggles show.
};

}  // namespace kessfall
