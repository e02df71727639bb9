/*
 * Turns the process arguments into a Settings of overrides. Each "--key" that names a definition
 * takes the next argument, which parse_setting_value reads by the definition's kind. A refused or
 * missing value is logged with describe_expected's text and left out.
 */
#include "core/settings/command_line_settings.h"

#include "base/log.h"
#include "core/settings/log_target.h"
#include "core/settings/setting_value_text.h"

#include <string_view>

namespace quarn {
namespace {

// The definition an argument "--<key>" names, or null.
const SettingDef* named_definition(std::string_view argument, std::span<const SettingDef> definitions) {
  if (!argument.starts_with("--")) return nullptr;
  const std::string_view key = argument.substr(2);
  for (const SettingDef& definition : definitions) {
    if (definition.key == key) return &definition;
  }
  return nullptr;
}

}  // namespace

Settings parse_command_line_settings(std::span<const std::string> arguments,
                                     std::span<const SettingDef> definitions) {
  Settings overrides;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const SettingDef* definition = named_definition(arguments[i], definitions);
    if (definition == nullptr) continue;

    // A "--key" given as the last argument has no value, so it is warned about like a refused one.
    const bool has_value = i + 1 < arguments.size();
    std::optional<SettingValue> value;
    if (has_value) value = parse_setting_value(*definition, arguments[i + 1]);
    if (value) {
      // insert replaces any earlier value, so with "--seconds true --seconds false" the false
      // stays.
      overrides.insert(definition->key, std::move(*value));
    } else {
      log::warn(settings_log_target, "{} needs {}", arguments[i], describe_expected(*definition));
    }
    if (has_value) ++i;  // the value is consumed, also when it was refused
  }
  return overrides;
}

}  // namespace quarn
