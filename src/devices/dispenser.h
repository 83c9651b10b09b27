#pragma once

#include <string>
#include <string_view>

#include "devices/drink.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace kessfall {

/// The drink dispenser. While this is enabled its panel is open, and the game goes on behind it.
class ZRN294 : public Behaviour {
 public:
  std::string input;    ///< The typed line, or the machine's answer.
  bool canuse = false;  ///< It takes keys.

  void Open() { SetEnabled(true); }
  /// Serves the drink that the typed line names, if there is one.
  void Dispense();

  void OnTriggerExit(Collider& other) override;
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PressAt(const Vec2& pixel);
  void Display(std::string_view line);
  void Serve(const ZRN294CupsType& drink);
  /// Takes no keys until the answer has stood for so long.
  void Answer(std::string_view line, float seconds);
  void wait();

  Asset<Template> cup;
  Ref<GameObject> spawnCupPosition;
  bool touchPressed = false;  ///< The finger that typed the last key is still down.
};

}  // namespace kessfall
