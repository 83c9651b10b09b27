/*
 * Makes seed texts and turns them into the numbers that seed a facility. The number is built from
 * UTF-16 units, so the text is converted from UTF-8 first. EveryRandomSeed walks the same
 * alphabet, lengths and fixed texts that GenerateRandomSeed draws from, so the two stay in step
 * when a constant changes.
 */
#include "shell/menu/seed_text.h"

#include <array>
#include <map>
#include <utility>

#include "platform/core/random.h"
#include "platform/text/utf8.h"

namespace kessfall {
namespace {

constexpr std::string_view kAlphabet = "qwertyuiopasdfghjklzxcvbnm0123456789";
constexpr std::array kFixedSeeds = {"NIL",   "NO",         "d9341", "2RN_I73", "DONTBLINK",  "CRUNCH",     "die",
                                    "HTAED", "plumwattle", "dorgo", "HALVO",   "dirtymetal", "whatpumpkin"};
constexpr int kOneFixedSeedIn = 15;
constexpr int kShortest = 4;
constexpr int kLongest = 8;

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t character : FromUtf8(text)) {
    if (character < 0x10000) {
      units += static_cast<char16_t>(character);
    } else {
      units += static_cast<char16_t>(0xd800 + ((character - 0x10000) >> 10));
      units += static_cast<char16_t>(0xdc00 + (character & 0x3ff));
    }
  }
  return units;
}

}  // namespace

std::string GenerateRandomSeed() {
  if (Random::Range(0, kOneFixedSeedIn) == 1) return Random::Pick(kFixedSeeds);
  std::string seed(Random::Range(kShortest, kLongest + 1), ' ');
  for (char& letter : seed) letter = Random::Pick(kAlphabet);
  return seed;
}

std::vector<std::string> EveryRandomSeed() {
  std::map<int32_t, std::string> all;
  // emplace keeps the first text for a number, so a fixed seed wins over a generated one.
  for (const char* fixed : kFixedSeeds) all.emplace(GetIntFromSeed(fixed), fixed);
  // Texts of one length that share a number go on sharing one, whatever is added to them.
  std::map<int32_t, std::string> stems{{0, ""}};
  for (int length = 1; length <= kLongest; ++length) {
    // exchange empties stems for the next length while the loop walks the old ones.
    for (const auto& [number, stem] : std::exchange(stems, {})) {
      for (const char letter : kAlphabet) stems.emplace(GetIntFromSeed(stem + letter), stem + letter);
    }
    if (length >= kShortest) all.insert(stems.begin(), stems.end());
  }
  std::vector<std::string> texts;
  texts.reserve(all.size());
  for (auto& [number, text] : all) texts.push_back(std::move(text));
  return texts;
}

int32_t GetIntFromSeed(std::string_view seed) {
  uint32_t number = 0;
  int shift = 0;
  for (const uint32_t unit : ToUtf16(seed)) {
    // Wraps at 32 bits. For "ab" it is 0 + (0 ^ 97) = 97, then 97 + (97 ^ 49) = 177, as 98 >> 1 is
    // 49.
    number += number ^ (unit >> shift);
    shift = (shift + 1) % 24;
  }
  return static_cast<int32_t>(number);
}

}  // namespace kessfall
