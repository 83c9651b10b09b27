/*
 * Converts the basic types between content data and C++ values. BasicCodec hands each value to the
 * ReadValue or ShowValue overload for its type, and the compound types read their parts through
 * Decode, which leads back here by way of Codec. Reading takes several spellings where showing
 * uses one: a colour comes out as four numbers and a rotation as its angles. A new basic type
 * needs both overloads, a place in the BasicValue concept and an instantiation at the end.
 */
#include "platform/content/codecs.h"

#include <algorithm>
#include <charconv>

namespace kessfall {
namespace {

void ReadValue(const Data& data, bool& value) { value = data.AsBool(); }
void ReadValue(const Data& data, int& value) { value = data.AsInt(); }
void ReadValue(const Data& data, float& value) { value = data.AsFloat(); }
void ReadValue(const Data& data, double& value) { value = data.AsNumber(); }
void ReadValue(const Data& data, std::string& value) { value = data.AsText(); }
void ReadValue(const Data& data, Data& value) { value = data; }

template <int N>
void ReadValue(const Data& data, glm::vec<N, float>& vector) {
  // A lone number fills every axis, so 2 gives (2, 2, 2) for a Vec3. A list must have exactly N
  // numbers, which the array codec checks.
  if (!data.IsList()) {
    vector = glm::vec<N, float>(data.AsFloat());
    return;
  }
  const auto axes = Decode<std::array<float, N>>(data);
  for (int axis = 0; axis < N; ++axis) vector[axis] = axes[axis];
}

void ReadValue(const Data& data, Quat& rotation) {
  rotation = data.IsList() ? Euler(Decode<Vec3>(data)) : Yaw(data.AsFloat());
}

Color ReadHexColor(const Data& data) {
  const std::string& text = data.AsText();
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // The length is tested first, so that text[0] exists. Parsing must then stop exactly at the end,
  // which turns away anything but hex digits, and eight of those just fit in 32 bits.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    data.Fail("expected a colour like \"#rrggbb\", found \"{}\"", text);
  }
  // Six digits have no alpha, so an opaque one is added: "#102030" becomes 0x102030ff, which
  // splits into 16, 32, 48 and 255.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  return Color::Bytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

void ReadValue(const Data& data, Color& color) {
  if (!data.IsList()) {
    color = ReadHexColor(data);
    return;
  }
  // Three channels get an alpha of 1. Any other number goes to the Vec4 reader, which fails unless
  // there are four.
  const Vec4 channels = data.Items().size() == 3 ? Vec4(Decode<Vec3>(data), 1) : Decode<Vec4>(data);
  color = {channels.r, channels.g, channels.b, channels.a};
}

void ReadValue(const Data& data, Bounds& bounds) {
  data.AllowKeys({"min", "max"});
  bounds = {Decode<Vec3>(data.At("min")), Decode<Vec3>(data.At("max"))};
}

Data ShowValue(bool value) { return Data::Bool(value); }
Data ShowValue(int value) { return Data::Number(value); }
Data ShowValue(double value) { return Data::Number(value); }
// By way of its shortest spelling, so that 0.1f shows as 0.1.
Data ShowValue(float value) { return Data::Scalar(fmt::to_string(value)); }
Data ShowValue(const std::string& value) { return Data::Text(value); }
Data ShowValue(const Data& value) { return value; }

template <int N>
Data ShowValue(const glm::vec<N, float>& vector) {
  Data list;
  for (int axis = 0; axis < N; ++axis) list.Append(ShowValue(vector[axis]));
  return list;
}

// Many sets of angles give the same rotation, so those shown needn't be the ones that were
// written.
Data ShowValue(const Quat& rotation) { return ShowValue(ToEuler(rotation)); }
Data ShowValue(const Color& color) { return ShowValue(Vec4(color.r, color.g, color.b, color.a)); }

Data ShowValue(const Bounds& bounds) {
  Data map;
  map.Set("min", ShowValue(bounds.min));
  map.Set("max", ShowValue(bounds.max));
  return map;
}

}  // namespace

// The position becomes the enum's value in its codec, so the names must be in the enum's order:
// with "opaque" and "alpha", the text "alpha" gives 1. The match is exact, down to upper and lower
// case.
size_t DecodeChoice(const Data& data, std::span<const char* const> names) {
  const auto found = std::ranges::find(names, data.AsText());
  if (found == names.end()) data.Fail("\"{}\" is none of: {}", data.AsText(), fmt::join(names, ", "));
  return found - names.begin();
}

// Basic values hold no links, so the scope goes unused.
template <class T>
void BasicCodec<T>::Read(const Data& data, T& value, const LinkScope*) {
  ReadValue(data, value);
}

template <class T>
Data BasicCodec<T>::Show(const T& value) {
  return ShowValue(value);
}

// The members are defined in this file alone, so each type in the BasicValue concept must be
// instantiated here, or its users elsewhere wouldn't link.
template struct BasicCodec<bool>;
template struct BasicCodec<int>;
template struct BasicCodec<float>;
template struct BasicCodec<double>;
template struct BasicCodec<std::string>;
template struct BasicCodec<Vec2>;
template struct BasicCodec<Vec3>;
template struct BasicCodec<Vec4>;
template struct BasicCodec<Quat>;
template struct BasicCodec<Color>;
template struct BasicCodec<Bounds>;
template struct BasicCodec<Data>;

}  // namespace kessfall
