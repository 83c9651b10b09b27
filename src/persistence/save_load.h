#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace kessfall {

/// The level's save component.
class SaveLoad : public Behaviour {
 public:
  bool canSave = true;  ///< Cleared in places and scenes that a restore could not rebuild.
  std::string saveName;

  void Describe(Fields& fields) override;
};

/// Sets the level's `SaveLoad::canSave`.
void AllowSaving(bool allowed);

}  // namespace kessfall
