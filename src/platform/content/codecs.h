// How values are written in content:
//   vectors   [x, y, z], or one number for every axis       rotations  [pitch, yaw, roll], or one number for a yaw
//   colours   "#rrggbb", "#rrggbbaa", or [r, g, b, a?]       enums      one of the names that `EnumNames` lists
//   records   a map of the fields that `Describe` lists      bounds     {min: [x, y, z], max: [x, y, z]}
#pragma once

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/fields.h"
#include "platform/core/math.h"

namespace kessfall {

template <class T>
concept BasicValue =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
    std::same_as<T, Quat> || std::same_as<T, Color> || std::same_as<T, Bounds> || std::same_as<T, Data>;

/// An enum that counts from 0 and has, beside it, a function like
///   constexpr auto EnumNames(Blend) { return std::array{"opaque", "alpha"}; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  EnumNames(value);
};

template <class T>
concept DescribedRecord = requires(T record, Fields fields) {
  record.Describe(fields);
};

/// Reads a value that holds no links to scene objects.
template <class T>
T Decode(const Data& data) {
  T value{};
  Codec<T>::Read(data, value, nullptr);
  return value;
}

/// Reads the map's value for `key`, if it has one.
template <class T>
T DecodeOr(const Data& map, std::string_view key, T fallback) {
  const Data& data = map[key];
  return data.IsNull() ? fallback : Decode<T>(data);
}

template <class T>
Data Encode(const T& value) {
  return Codec<T>::Show(value);
}

/// The position of the text `data` among `names`.
size_t DecodeChoice(const Data& data, std::span<const char* const> names);

/// The codec of a basic value, in codecs.cpp. It stands apart from `Codec` because clang can't match the members of a
/// constrained partial specialization with their definitions elsewhere.
template <class T>
struct BasicCodec {
  static void Read(const Data& data, T& value, const LinkScope* links);
  static Data Show(const T& value);
};

template <BasicValue T>
struct Codec<T> : BasicCodec<T> {};

template <NamedEnum T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const LinkScope*) {
    value = static_cast<T>(DecodeChoice(data, EnumNames(value)));
  }
  static Data Show(T value) { return Data::Text(EnumNames(value).at(static_cast<size_t>(value))); }
};

template <DescribedRecord T>
struct Codec<T> {
  static void Read(const Data& data, T& record, const LinkScope* links) { Fields::Read(record, data, links); }
  static Data Show(const T& record) { return Fields::Show(record); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Data& data, std::optional<T>& value, const LinkScope* links) {
    if (!data.IsNull()) Codec<T>::Read(data, value.emplace(), links);
  }
  static Data Show(const std::optional<T>& value) { return value ? Encode(*value) : Data(); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Data& data, std::vector<T>& list, const LinkScope* links) {
    list.clear();
    for (const Data& item : data.Items()) {
      T element{};
      Codec<T>::Read(item, element, links);
      list.push_back(std::move(element));
    }
  }
  static Data Show(const std::vector<T>& list) {
    Data shown = Data::List();
    for (const T& element : list) shown.Append(Encode(element));
    return shown;
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static void Read(const Data& data, std::array<T, N>& list, const LinkScope* links) {
    if (data.Items().size() != N) data.Fail("expected a list of {}, found one of {}", N, data.Items().size());
    for (size_t i = 0; i < N; ++i) Codec<T>::Read(data.Items()[i], list[i], links);
  }
  static Data Show(const std::array<T, N>& list) { return Encode(std::vector<T>(list.begin(), list.end())); }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
  static void Read(const Data& data, std::map<std::string, T, Order>& map, const LinkScope* links) {
    map.clear();
    for (const Data& entry : data.Entries()) Codec<T>::Read(entry, map[entry.Key()], links);
  }
  static Data Show(const std::map<std::string, T, Order>& map) {
    Data shown = Data::Map();
    for (const auto& [key, value] : map) shown.Set(key, Encode(value));
    return shown;
  }
};

}  // namespace kessfall
