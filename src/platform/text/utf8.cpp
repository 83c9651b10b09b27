/*
 * Converts between UTF-8 and code points, and finds capitals. Decoding tries one character at a
 * time with Take, which shortens the text only on success; on failure FromUtf8 skips a single byte
 * and tries again from the next.
 */
#include "platform/text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace kessfall {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCode = 0x10ffff;
/// The first code that needs one, two and three continuation bytes.
constexpr std::array<char32_t, 3> kFirstCodes = {0x80, 0x800, 0x10000};

/// Takes a well-formed character off the front of `text`, if there is one.
std::optional<char32_t> Take(std::string_view& text) {
  // The text must not be empty.
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t ones = std::countl_one(lead);
  const size_t length = std::max<size_t>(ones, 1);
  // A single leading one marks a continuation byte, which cannot start a character.
  if (ones == 1 || length > kFirstCodes.size() + 1 || length > text.size()) return {};

  // Keeps the lead's payload bits. For the bytes c3 a9 that is 3, and the loop makes it 3 << 6 |
  // 0x29 = 0xe9.
  char32_t code = lead & (0x7f >> ones);
  for (const unsigned char byte : text.substr(1, length - 1)) {
    if ((byte & 0xc0) != 0x80) return {};
    code = code << 6 | (byte & 0x3f);
  }
  // Refuses codes spelled with more bytes than they need, such as c0 80 for 0.
  if (code > kLastCode || (length > 1 && code < kFirstCodes[length - 2])) return {};
  text.remove_prefix(length);
  return code;
}

}  // namespace

std::u32string FromUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const std::optional<char32_t> code = Take(text);
    if (!code) text.remove_prefix(1);
    codes += code.value_or(kReplacement);
  }
  return codes;
}

std::string ToUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    int following = static_cast<int>(std::ranges::upper_bound(kFirstCodes, code) - kFirstCodes.begin());
    // The cast below keeps the low byte: for 0xe9 one byte follows, 0xff80 >> 1 ends in c0, and c0
    // | 3 gives c3.
    const int marker = following == 0 ? 0 : 0xff80 >> following;
    bytes += static_cast<char>(marker | code >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3f));
  }
  return bytes;
}

char32_t ToCapital(char32_t code) {
  // The division sign sits among the small letters, and 32 below it is the multiplication sign.
  const bool isSmall = (code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
  return isSmall ? code - (U'a' - U'A') : code;
}

}  // namespace kessfall
