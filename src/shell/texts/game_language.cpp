/*
 * Loads the texts of one language into a map and answers lookups by key from it. `Start` makes its
 * object the one live store, works out the language from the setting or the device, and falls back
 * to the default table. `Localized` goes through that live store, and gives back the key itself as
 * long as there is none. `RequireTextKey` needs no store: it reads the fallback table afresh at
 * each call.
 */
#include "shell/texts/game_language.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/os/application.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace kessfall {

KESSFALL_COMPONENT(GameLanguage);

void GameLanguage::Describe(Fields& fields) { fields.Required("languages", languages); }

void GameLanguage::Start() {
  // A change of language boots again, which brings a new store.
  if (l) Destroy(l->Owner());
  // From here on `Localized` asks this store, which gives back the keys themselves until its table
  // is loaded below.
  l = this;
  KeepAcrossScenes(Owner());

  if (!Preferences::HasKey(kSetting)) Preferences::SetString(kSetting, std::string(kDeviceLanguage));
  const std::string chosen = Preferences::GetString(kSetting);
  Asset<LanguageTable> table = Table(chosen == kDeviceLanguage ? Application::DeviceLanguage() : chosen);
  if (!table) table = Table(LanguageTable::kFallback);
  // With neither the chosen table nor the fallback in `languages`, the store stays empty and texts
  // show as their keys.
  if (table) LoadLanguage(*table);
}

Asset<LanguageTable> GameLanguage::Table(std::string_view name) const {
  const auto found = std::ranges::find(languages, name, &Asset<LanguageTable>::Name);
  return found == languages.end() ? nullptr : *found;
}

void GameLanguage::LoadLanguage(const LanguageTable& table) {
  db.clear();
  for (const LanguageEntry& entry : ParseLanguageTable(table.body)) {
    // `emplace` leaves an existing entry alone, so the first text of a repeated key stays, along
    // with the entries read before the repetition.
    if (db.emplace(entry.key, entry.text).second) continue;
    Log::Error("The language table has the key \"{}\" twice; it is not read beyond line {}", entry.key, entry.line);
    return;
  }
}

std::string GameLanguage::operator[](std::string_view key) const {
  const auto found = db.find(key);
  return found == db.end() ? std::string(key) : found->second;
}

std::string Localized(std::string_view key) { return GameLanguage::l ? (*GameLanguage::l)[key] : std::string(key); }

void RequireTextKey(std::string_view key) {
  // The baker has made sure that every table has the same keys.
  const auto entries = ParseLanguageTable(Content::Get<LanguageTable>(LanguageTable::kFallback)->body);
  if (std::ranges::find(entries, key, &LanguageEntry::key) == entries.end()) {
    throw std::runtime_error(fmt::format("unknown text key \"{}\"", key));
  }
}

}  // namespace kessfall
