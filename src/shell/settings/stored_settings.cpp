/*
 * Looks a setting up in the preferences, first storing its default if the key is absent, and
 * checks what it finds before handing it out.
 */
#include "shell/settings/stored_settings.h"

#include "platform/storage/preferences.h"

namespace kessfall::settings {

float GetFloat(const Real& setting) {
  if (!Preferences::HasKey(setting.key)) Preferences::SetFloat(setting.key, setting.fallback);
  const float value = Preferences::GetFloat(setting.key, setting.fallback);
  // A NaN fails both comparisons, so it reads as the fallback too.
  return value >= setting.min && value <= setting.max ? value : setting.fallback;
}

bool GetBool(std::string_view key) {
  if (!Preferences::HasKey(key)) Preferences::SetInt(key, 1);
  return Preferences::GetInt(key) == 1;
}

}  // namespace kessfall::settings
