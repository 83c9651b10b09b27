#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/service.h"

namespace kessfall {

/// The local key-value store. Changes reach the disk by themselves shortly after, and when the program ends.
/// Reading a key that is missing, or that holds another type, gives the fallback.
class Preferences : public Service<Preferences> {
 public:
  static constexpr std::string_view kFile = "settings.json";

  /// A damaged file gives an empty store and a log line.
  Preferences();
  ~Preferences();

  static bool HasKey(std::string_view key) { return Live().values_.contains(key); }
  static void DeleteKey(std::string_view key);

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string fallback = "");
  static void SetInt(std::string_view key, int value) { Live().Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Live().Set(key, value); }
  static void SetString(std::string_view key, std::string value) { Live().Set(key, std::move(value)); }

  /// Writes any changes now. If that fails it logs why and returns false; the changes are kept for the next try.
  static bool Save();

  void EndFrame();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void MarkChanged();
  void Parse(const std::string& text);
  std::string Print() const;

  std::map<std::string, Value, std::less<>> values_;
  bool hasChanges_ = false;
  std::optional<double> saveAt_;
};

}  // namespace kessfall
