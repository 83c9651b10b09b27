/*
 * Reads the recipes and works out what one pass does to a batch of items. For each item, Refine
 * takes the first recipe with a matching pattern, then the first outcome under the current setting
 * that happens. Results share their index with ids, which lets one item's outcome mark another as
 * consumed.
 */
#include "devices/refiner/recipes.h"

#include <algorithm>
#include <optional>

#include "platform/core/random.h"
#include "player/inventory/item_kinds.h"

namespace kessfall {
namespace {

RefinerOutcome ReadOutcome(const Data& data) {
  RefinerOutcome outcome;
  if (data.IsMap()) {
    Fields::Read(outcome, data, nullptr);
  } else if (data.AsText() == "passes") {
    outcome.passes = true;
  } else if (data.AsText() != "consumed") {
    outcome.becomes = {data.AsText()};
  }
  return outcome;
}

// A 1 is certain and a 0 impossible, both without a draw; 3 draws from 1 to 3 and succeeds on 1.
bool Happens(int oneIn) { return oneIn == 1 || (oneIn > 1 && Random::Range(1, oneIn + 1) == 1); }

// Searches from the back, so that the last match wins. The test comes before the decrement, which
// lets the unsigned index stop at 0.
std::optional<size_t> FindPartner(const RefinerOutcome& outcome, std::span<const std::string> ids) {
  for (size_t index = ids.size(); index-- > 0;) {
    if (outcome.beside.contains(ids[index])) return index;
  }
  return std::nullopt;
}

std::string Draw(const std::vector<std::string>& ids) {
  if (ids.size() > 1) return Random::Pick(ids);
  return ids.empty() ? "" : ids.front();
}

}  // namespace

void RefinerOutcome::Describe(Fields& fields) {
  fields.Optional("oneIn", oneIn);
  fields.Optional("beside", beside);
  fields.Optional("becomes", becomes);
  fields.Optional("passes", passes);
  fields.Optional("creature", creature);
  fields.Optional("bell", bell);
}

void Codec<RefinerRule>::Read(const Data& data, RefinerRule& rule, const LinkScope*) {
  if (!data.IsList()) {
    rule.outcomes = {ReadOutcome(data)};
    return;
  }
  for (const Data& outcome : data.Items()) rule.outcomes.push_back(ReadOutcome(outcome));
}

Data Codec<RefinerRule>::Show(const RefinerRule& rule) { return Codec<decltype(rule.outcomes)>::Show(rule.outcomes); }

void Recipe::Describe(Fields& fields) {
  fields.Required("ids", ids);
  fields.Required("settings", settings);
}

std::vector<Refined> Refine(std::span<const Recipe> recipes, std::span<const std::string> ids, int setting,
                            int difficulty) {
  std::vector<Refined> results(ids.size());
  for (size_t index = 0; index < ids.size(); ++index) {
    const auto recipe = std::ranges::find_if(recipes, [&](const Recipe& row) {
      return std::ranges::any_of(row.ids, [&](const std::string& pattern) { return Matches(pattern, ids[index]); });
    });
    if (recipe == recipes.end()) continue;

    for (const RefinerOutcome& outcome : recipe->settings.at(setting).outcomes) {
      const std::optional<size_t> partner = FindPartner(outcome, ids);
      // The partner is checked first, so an outcome that lacks one uses up no random draw.
      if ((!outcome.beside.empty() && !partner) || !Happens(outcome.oneIn.at(difficulty))) continue;
      if (partner) results[*partner].consumed = true;
      Refined& result = results[index];
      // An earlier item may have consumed this one as its partner, and a plain assignment would
      // undo that when the outcome passes.
      result.consumed |= !outcome.passes;
      result.item = partner ? outcome.beside.at(ids[*partner]) : Draw(outcome.becomes);
      result.creature = outcome.creature;
      result.bell = outcome.bell;
      break;
    }
  }
  return results;
}

}  // namespace kessfall
