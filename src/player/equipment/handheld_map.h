#pragma once

#include <array>
#include <vector>

#include "facility/grid.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "player/equipment/battery_gauge.h"

namespace kessfall {

/// The map in the player's hand: the rooms around them, with -z at the top.
class NAV : public Behaviour {
 public:
  struct Model {
    Color color;
    bool fullMap = false;           ///< Shows rooms that the player hasn't been in.
    bool unlimitedBattery = false;  ///< It also tells how near four of the creatures are.
  };

  /// Shows it. It draws on the charge in the held slot's cell.
  void SwitchOn(const Model& model);

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void OnDisable() override;

  void Boot();
  void updateBattery();
  void updatePos();
  void updateRooms();
  void updateZRN();
  void blink();
  void unblink() { ShowBlinkingParts(true); }
  void ShowBlinkingParts(bool shown) const;
  void ZRNblink();
  void ZRNunblink() { warnings_->SetActive(true); }

  Ref<GameObject> display_;   ///< What goes dark with the battery.
  Ref<GameObject> colIMG;     ///< What takes the model's colour.
  Ref<Widget> plan_;          ///< Holds the icons, and moves under the arrow.
  Ref<Widget> plyInst;        ///< The arrow.
  Ref<GameObject> warnings_;  ///< Holds the rings and `ZRNText`.
  Ref<GameObject> mapDatabase;
  Ref<Label> ZRNText;
  Ref<BatteryGauge> batIMG;
  std::array<Asset<Template>, ROOM4> sprites;  ///< An icon for each shape, with +z at the top.
  Asset<Template> spriteCircle;

  Model model_;
  Ref<GameObject> coffin;
  std::vector<Ref<GameObject>> inst;        ///< The icons,
  std::vector<Ref<GameObject>> instCircle;  ///< and the rings.
};

}  // namespace kessfall
