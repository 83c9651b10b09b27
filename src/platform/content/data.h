#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kessfall {

/// Where a value was written. Baked values no longer know.
struct Origin {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

/// A fault in the content. The message begins with the file and the line, where they are known.
class ContentError : public std::runtime_error {
 public:
  ContentError(const Origin& origin, std::string_view message);
};

/// A value of the content, as a YAML file holds it: nothing, a scalar, a list, or a map that keeps its order.
/// Asking for what it is not throws a `ContentError`.
class Data {
 public:
  enum class Kind : uint8_t { kNull, kBool, kNumber, kText, kList, kMap };

  Data() = default;
  static Data Bool(bool value);
  static Data Number(double value);
  static Data Text(std::string text);
  /// A scalar written without quotes: a bool or a number if it reads as one. `AsText` keeps the spelling ("008").
  static Data Scalar(std::string text);
  static Data List(std::vector<Data> items = {});
  static Data Map();

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::kNull; }
  bool IsNumber() const { return kind_ == Kind::kNumber; }
  bool IsList() const { return kind_ == Kind::kList; }
  bool IsMap() const { return kind_ == Kind::kMap; }
  bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

  bool AsBool() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  int AsInt() const;
  const std::string& AsText() const;
  /// The items of a list. Null counts as an empty one.
  const std::vector<Data>& Items() const;
  /// The values of a map, each of which knows its `Key`. Null counts as an empty one.
  const std::vector<Data>& Entries() const;
  const std::string& Key() const { return key_; }

  /// The map's value for `key`, or null.
  const Data* Find(std::string_view key) const;
  Data* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// The value for a key that must be there.
  const Data& At(std::string_view key) const;
  /// The value for `key`, or a null value.
  const Data& operator[](std::string_view key) const;
  /// Fails on any other key.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  /// Appends to a list; null becomes one.
  void Append(Data item);
  /// Adds or replaces a map's value; null becomes a map.
  Data& Set(std::string key, Data value);
  void Remove(std::string_view key);

  const Origin& Where() const { return origin_; }
  void SetOrigin(Origin origin) { origin_ = std::move(origin); }

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    throw ContentError(origin_, fmt::format(format, std::forward<Args>(args)...));
  }

  void Serialize(auto& archive) {
    archive(kind_, key_);
    if (IsScalar()) archive(text_, number_);
    if (IsList() || IsMap()) archive(children_);
  }

 private:
  explicit Data(Kind kind, std::string text = {}, double number = 0);
  void Expect(bool holds, std::string_view what) const;

  Kind kind_ = Kind::kNull;
  std::string key_;
  std::string text_;
  double number_ = 0;
  std::vector<Data> children_;
  Origin origin_;
};

}  // namespace kessfall
