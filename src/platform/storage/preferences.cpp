/*
 * Holds settings in memory as whole numbers, floats or strings, and mirrors them to a JSON file.
 * The constructor loads the file; real changes set a deadline, and `EndFrame` calls `Save` once it
 * has passed. The destructor calls `Save` as well, for changes that are still waiting.
 */
#include "platform/storage/preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

// A dragged slider changes its value every frame, and each write waits for the disk.
constexpr double kSaveDelay = 0.5;

}  // namespace

Preferences::Preferences() {
  if (!Storage::Exists(kFile)) return;
  try {
    Parse(Storage::Read(kFile).value_or(""));
  } catch (const std::exception& damage) {
    values_.clear();
    Log::Info("{} is damaged, so the default settings are used: {}", Storage::PathOf(kFile).string(), damage.what());
  }
}

Preferences::~Preferences() { Save(); }

void Preferences::DeleteKey(std::string_view key) {
  if (Live().values_.erase(std::string(key)) > 0) Live().MarkChanged();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  // A value stored as another type counts as missing: `GetInt` on a float gives the fallback.
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) { return Live().Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Live().Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string fallback) {
  return Live().Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
  // Writing an equal value causes no save. The same number as another type does count as a change.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  MarkChanged();
}

void Preferences::MarkChanged() {
  hasChanges_ = true;
  // Later changes don't push the deadline back. With changes in every frame from 10.0 on, the file
  // is written at about 10.5 instead of only when they stop.
  if (!saveAt_) saveAt_ = Time::RealNow() + kSaveDelay;
}

bool Preferences::Save() {
  Preferences& self = Live();
  // Reset even if the write then fails, so a failing disk isn't tried again every frame.
  // `hasChanges_` stays set, and the next change or call to `Save` tries again.
  self.saveAt_.reset();
  try {
    if (self.hasChanges_) Storage::Write(kFile, self.Print());
    self.hasChanges_ = false;
  } catch (const std::exception& failure) {
    Log::Error("The settings were not saved: {}", failure.what());
  }
  return !self.hasChanges_;
}

void Preferences::EndFrame() {
  if (saveAt_ && Time::RealNow() >= *saveAt_) Save();
}

void Preferences::Parse(const std::string& text) {
  const auto json = nlohmann::json::parse(text);
  if (!json.is_object()) throw std::runtime_error("it holds no settings");
  // A number that its type can't hold is as good as missing.
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) values_[key] = value.get<std::string>();
    // The limit is about 3.4e38, so 1e39 is skipped.
    if (value.is_number_float() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
      values_[key] = value.get<float>();
    // Unsigned values are tested first because they count as integers too, and reading a huge one
    // as signed would wrap: 18446744073709551615 would pass as -1.
    const bool isWhole = value.is_number_unsigned()
                             ? std::in_range<int>(value.get<uint64_t>())
                             : value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
    if (isWhole) values_[key] = value.get<int>();
  }
}

std::string Preferences::Print() const {
  auto json = nlohmann::json::object();
  for (const auto& entry : values_) {
    // Each value is written as its own type, and a whole float like 2.0 keeps its decimal point,
    // so `Parse` restores it as a float.
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  // Invalid UTF-8 in a string is replaced instead of throwing, so one bad value can't stop the
  // rest from being saved.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace kessfall
