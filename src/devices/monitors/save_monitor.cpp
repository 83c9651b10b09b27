// The level hub's side of a save monitor. The terminal itself is the item "screen".
#include "facility/level_hub.h"
#include "persistence/save_load.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "player/health.h"
#include "shell/difficulty.h"

namespace kessfall {
namespace {

constexpr std::string_view kSaved = "Saved";
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

std::string_view TryToSave() {
  if (!FindComponent<GM>()->normal) return "You cant save";
  if (Health::instance->IsDead()) return "You died";
  return FindComponent<SaveLoad>()->Save() ? kSaved : "Can't save now";
}

}  // namespace

void RoomTemplates::SaveMonitor() {
  saveText->text = TryToSave();
  saveText->color = saveText->text == kSaved ? kGreen : kRed;
}

}  // namespace kessfall
