#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "platform/core/math.h"
#include "platform/core/service.h"

namespace kessfall {

/// A seeded sequence of draws. Players share seeds, so how a draw follows from the seed must never change.
class RandomStream {
 public:
  explicit RandomStream(uint32_t seed) : generator_(seed) {}

  /// In [min, max). An empty range gives `min` and uses no draw.
  int Range(int min, int max);
  /// In [min, max].
  float Range(float min, float max);
  Vec3 InsideUnitSphere();

  /// One element of a list that is not empty.
  template <class List>
  const auto& Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }

 private:
  std::mt19937 generator_;
};

/// The global generator, which decides the facility and everything that happens in it.
class Random : public Service<Random> {
 public:
  explicit Random(uint32_t seed) : game_(seed), cosmetic_(~seed) {}

  static void Seed(int32_t seed) { Live().game_ = RandomStream(static_cast<uint32_t>(seed)); }
  /// In [min, max).
  static int Range(int min, int max) { return Live().game_.Range(min, max); }
  /// In [min, max].
  static float Range(float min, float max) { return Live().game_.Range(min, max); }

  template <class List>
  static const auto& Pick(const List& list) {
    return Live().game_.Pick(list);
  }

  /// For particles, flicker and anything else that may run while a level is generated, so that they can't change it.
  static RandomStream& Cosmetic() { return Live().cosmetic_; }

 private:
  RandomStream game_;
  RandomStream cosmetic_;
};

}  // namespace kessfall
