#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "platform/content/fields.h"

namespace kessfall {

/// What kind of thing an object is, for rays and cameras that want only some kinds. In content an object has its
/// parent's layer unless it names one.
enum class Layer : uint8_t { kDefault, kPlayer, kActors, kItems, kDoors, kIgnoreRays, kUi, kHidden };

constexpr auto EnumNames(Layer) {
  return std::array{"default", "player", "actors", "items", "doors", "ignoreRays", "ui", "hidden"};
}

/// A set of layers; in content, a list of their names.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits_ |= Bit(layer);
  }
  static constexpr LayerMask All() { return LayerMask(~0u); }

  constexpr bool Has(Layer layer) const { return (bits_ & Bit(layer)) != 0; }
  constexpr LayerMask With(Layer layer) const { return LayerMask(bits_ | Bit(layer)); }
  constexpr LayerMask Without(Layer layer) const { return LayerMask(bits_ & ~Bit(layer)); }

 private:
  explicit constexpr LayerMask(uint32_t bits) : bits_(bits) {}
  static constexpr uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

  uint32_t bits_ = 0;
};

template <>
struct Codec<LayerMask> {
  static void Read(const Data& data, LayerMask& mask, const LinkScope*) {
    mask = LayerMask();
    for (const Data& name : data.Items()) mask = mask.With(Decode<Layer>(name));
  }
  static Data Show(LayerMask mask) {
    Data names = Data::List();
    for (size_t i = 0; i < EnumNames(Layer()).size(); ++i) {
      if (mask.Has(static_cast<Layer>(i))) names.Append(Encode(static_cast<Layer>(i)));
    }
    return names;
  }
};

}  // namespace kessfall
