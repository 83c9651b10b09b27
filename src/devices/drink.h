#pragma once

#include <string>
#include <vector>

#include "platform/content/fields.h"

namespace kessfall {

/// A drink of the dispenser's list. Its texts are shown as they are written, in every language.
struct ZRN294CupsType {
  std::vector<std::string> names;  ///< What it answers to, in any letter case. The first is its own.
  Color liquidColor;
  std::string message;        ///< The hint on drinking it.
  std::string refuseMessage;  ///< If set, the player won't drink it, and thinks this instead.
  std::string dispenseSound;
  std::string sound;  ///< Of drinking it, below "SFX/ZRN/294/".
  float damage = 0;   ///< Added to the injuries.
  std::string deathMessage;
  bool explosion = false;
  float bloodloss = 0;
  /// Unless 0, these two replace the blink meter's.
  float blinkEffect = 0;
  float blinkEffectTimer = 0;

  /// Empty for no drink at all.
  std::string Name() const { return names.empty() ? std::string() : names.front(); }

  void Describe(Fields& fields);
};

}  // namespace kessfall
