/*
 * Builds the texts that describe the running game, and tells whether it has a save on disk.
 * `DescribeGame` gathers the values from the scene's components and leaves the replacing to
 * `FillText`.
 */
#include "interface/running_game.h"

#include <algorithm>

#include "persistence/save_files.h"
#include "persistence/save_load.h"
#include "platform/core/strings.h"
#include "platform/scene/scene.h"
#include "platform/storage/storage.h"
#include "shell/difficulty.h"
#include "shell/texts/game_language.h"

namespace kessfall {

std::string FillText(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string>> values) {
  const std::string pattern = Replaced(Localized(key), "|", "\n");
  std::string text;
  // In one pass, since a value that the player typed may look like a placeholder.
  for (std::string_view rest = pattern; !rest.empty();) {
    // The first match in list order wins, so of two placeholders that begin alike the longer must
    // come first. Without a match one byte is copied, and the scan moves on by one.
    const auto* value = std::ranges::find_if(values, [&](const auto& each) { return rest.starts_with(each.first); });
    const bool found = value != values.end();
    text += found ? std::string_view(value->second) : rest.substr(0, 1);
    rest.remove_prefix(found ? value->first.size() : 1);
  }
  return text;
}

std::string DescribeGame(std::string_view key, const std::string& seed) {
  return FillText(key, {{"DIFF", std::string(FindComponent<GM>()->GetDifficuty())},
                        {"SAVENAME", Replaced(FindComponent<SaveLoad>()->saveName, kSaveEnding, "")},
                        {"MAPSEED", seed}});
}

bool GameHasSave() { return Storage::Exists(SavePath(FindComponent<SaveLoad>()->saveName)); }

}  // namespace kessfall
