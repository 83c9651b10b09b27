// The refining machine's recipes; content/templates/refiner.yaml has the table.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/content/fields.h"

namespace kessfall {

inline constexpr int kRefinerSettings = 5;

/// What may become of an item. One that names nothing to make, and doesn't pass, just consumes it.
struct RefinerOutcome {
  /// It only happens one time in so many, on each difficulty from the easiest; 0 is never.
  std::array<int, 3> oneIn{1, 1, 1};
  /// If set, it only happens beside one of these items. The last of them is consumed, and says what is made.
  std::map<std::string, std::string> beside;

  std::vector<std::string> becomes;  ///< One of these, drawn.
  bool passes = false;
  std::string creature;
  bool bell = false;  ///< What the bell has summoned goes with it.

  void Describe(Fields& fields);
};

/// Outcomes, of which the first that happens counts.
struct RefinerRule {
  std::vector<RefinerOutcome> outcomes;
};

/// In content: a list of outcomes, or one alone. An outcome may be just "consumed", "passes", or the id that is made.
template <>
struct Codec<RefinerRule> {
  static void Read(const Data& data, RefinerRule& rule, const LinkScope* links);
  static Data Show(const RefinerRule& rule);
};

struct Recipe {
  std::vector<std::string> ids;  ///< As for `Matches`.
  std::array<RefinerRule, kRefinerSettings> settings;

  void Describe(Fields& fields);
};

/// What a pass has done with one item.
struct Refined {
  bool consumed = false;
  std::string item;  ///< The ids of what was made from it, if anything.
  std::string creature;
  bool bell = false;
};

/// One result for each of `ids`, by the first recipe that lists it. Draws from the game's random stream.
std::vector<Refined> Refine(std::span<const Recipe> recipes, std::span<const std::string> ids, int setting,
                            int difficulty);

}  // namespace kessfall
