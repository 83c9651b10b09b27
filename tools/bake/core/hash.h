#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/content/binary.h"

namespace kessfall::bake {

/// Sums up everything that a piece of work depends on, to tell whether it must be done again.
class Hash {
 public:
  /// Anything that can be written to a baked file, like `Data`, numbers, strings and other hashes.
  template <class... Values>
  Hash& Add(const Values&... values) {
    (AddBytes(ToBytes(values)), ...);
    return *this;
  }

  uint64_t Value() const { return value_; }
  /// For noise and the like, which should differ between recipes and never between runs.
  uint32_t Seed() const { return static_cast<uint32_t>(value_ >> 32); }

 private:
  // 64-bit FNV-1a.
  void AddBytes(std::string_view bytes) {
    for (const unsigned char byte : bytes) value_ = (value_ ^ byte) * 0x100000001b3;
  }

  uint64_t value_ = 0xcbf29ce484222325;
};

template <class... Values>
Hash HashOf(const Values&... values) {
  return Hash().Add(values...);
}

/// Changes whenever the code in that folder of tools/bake does, or any that it includes. The build generates it.
std::string_view CodeFingerprint(std::string_view folder);

}  // namespace kessfall::bake
