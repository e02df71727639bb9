/*
 * Assembles a clock mode's settings from stored values, command-line overrides and built-in
 * defaults; load_user_settings reads the store and supplies the system time format.
 */
#include "shell/launch/user_settings.h"

#include "core/settings/builtin_settings.h"
#include "core/settings/command_line_settings.h"
#include "core/settings/settings_assembly.h"
#include "shell/launch/shell_constants.h"
#include "shell/settings_store/settings_registry.h"

namespace quarn::shell {

Settings build_user_settings(const Settings& stored, std::span<const std::string> arguments,
                             const std::function<TimeFormat()>& system_time) {
  const Settings overrides = parse_command_line_settings(arguments, builtin_settings());
  Settings settings = merge_settings(stored, overrides);
  // Defaults fill only after the merge, so a stored or overridden key keeps its value; "auto" is
  // resolved last, after a default may have supplied it.
  settings = fill_default_settings(std::move(settings), builtin_settings());
  return resolve_auto_time_format(std::move(settings), system_time);
}

Settings load_user_settings(std::span<const std::string> arguments) {
  const Settings stored = load_settings(product_name, builtin_settings());
  return build_user_settings(stored, arguments, system_time_format);
}

}  // namespace quarn::shell
