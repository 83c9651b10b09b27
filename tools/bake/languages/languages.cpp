/*
 * Gathers the language files by the name of their folder, rewrites their entries as one table per
 * language, and refuses a key that repeats within a language or is missing from another. Each key
 * keeps its place of origin, so that errors point at a source line. The tables are written by jobs
 * handed to the oven.
 */
#include "bake/languages/languages.h"

#include <algorithm>

#include "bake/core/yaml.h"
#include "platform/core/strings.h"
#include "shell/texts/language_table.h"

namespace kessfall::bake {
namespace {

struct Language {
  std::string body;
  std::map<std::string, Origin> keys;
};

void AddFile(Language& language, const std::filesystem::path& file) {
  const auto fileName = std::make_shared<const std::string>(file.string());
  const std::string text = ReadWholeFile(file);
  const auto lines = Split(text, '\n');
  for (const LanguageEntry& entry : ParseLanguageTable(text)) {
    const Origin origin{fileName, entry.line};
    // Line numbers count from 1. The raw line is searched, and the one "=" it may have is that
    // between key and text.
    if (std::ranges::count(lines[entry.line - 1], '=') > 1) throw ContentError(origin, "a text cannot hold \"=\"");
    if (!language.keys.emplace(entry.key, origin).second) {
      throw ContentError(origin, fmt::format("duplicate key \"{}\"", entry.key));
    }
    language.body += fmt::format("{} = {}\n", entry.key, entry.text);
  }
}

}  // namespace

void BakeLanguages(Bakery& bakery) {
  std::map<std::string, Language> languages;
  for (const auto& file : FilesBelow(bakery.source / "languages", ".txt")) {
    AddFile(languages[file.parent_path().filename()], file);
  }

  for (const auto& [name, language] : languages) {
    // Every pair comes up in both orders, so a key missing on either side is found.
    for (const auto& [otherName, other] : languages) {
      for (const auto& [key, origin] : language.keys) {
        if (!other.keys.contains(key)) throw ContentError(origin, fmt::format("{} has no \"{}\"", otherName, key));
      }
    }
    // The job takes copies, since `languages` is gone once this function returns.
    bakery.oven.Add("language " + name, HashOf(language.body), [name = name, body = language.body](Outputs& out) {
      out.WriteBytes(LanguageTable::kKind, name, body);
    });
  }
}

}  // namespace kessfall::bake
