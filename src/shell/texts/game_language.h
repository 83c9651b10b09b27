#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/content.h"
#include "platform/scene/behaviour.h"
#include "shell/texts/language_table.h"

namespace kessfall {

/// The localisation store. It loads the chosen language in the boot scene and stays for the rest of the run.
class GameLanguage : public Behaviour {
 public:
  /// The stored setting that holds a language's name, or `kDeviceLanguage`.
  static constexpr std::string_view kSetting = "language";
  static constexpr std::string_view kDeviceLanguage = "system";

  static inline Ref<GameLanguage> l;  ///< The live store.

  std::vector<Asset<LanguageTable>> languages;

  /// The text for `key`, or the key itself if there is none.
  std::string operator[](std::string_view key) const;
  /// Replaces the texts. Reading stops, with an error line, at a key that comes twice.
  void LoadLanguage(const LanguageTable& table);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  Asset<LanguageTable> Table(std::string_view name) const;

  std::map<std::string, std::string, std::less<>> db;  ///< The texts, by key.
};

/// The text for `key` in the player's language. Look it up at the moment it is shown.
std::string Localized(std::string_view key);

/// For a component's `Validate`: throws unless the language tables have `key`.
void RequireTextKey(std::string_view key);

}  // namespace kessfall
