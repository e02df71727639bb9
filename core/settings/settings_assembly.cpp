/*
 * Builds the user's settings in steps. Each step takes a Settings by value and returns it changed:
 * overrides merged in, missing defaults filled from the definitions, and Auto time formats
 * replaced.
 */
#include "core/settings/settings_assembly.h"

#include <string>
#include <vector>

namespace quarn {

Settings merge_settings(Settings base, const Settings& overrides) {
  for (const auto& [key, value] : overrides) base.insert(key, value);
  return base;
}

Settings fill_default_settings(Settings settings, std::span<const SettingDef> definitions) {
  for (const SettingDef& definition : definitions) {
    if (!settings.contains(definition.key)) settings.insert(definition.key, default_value(definition));
  }
  return settings;
}

Settings resolve_auto_time_format(Settings settings, const std::function<TimeFormat()>& system_time) {
  // Keys are collected first and replaced in a second pass, so the map is not modified during the
  // loop over it.
  std::vector<std::string> auto_keys;
  for (const auto& [key, value] : settings) {
    if (value.as_time_format() != nullptr && *value.as_time_format() == TimeFormat::Auto) {
      auto_keys.push_back(key);
    }
  }
  for (const std::string& key : auto_keys) {
    settings.insert(key, SettingValue::from_time_format(system_time()));
  }
  return settings;
}

}  // namespace quarn
