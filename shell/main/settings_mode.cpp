/*
 * Runs the settings dialog on the stored values and saves what it accepts, logging any failure
 * while still returning 0.
 */
#include "shell/main/settings_mode.h"

#include "base/log.h"
#include "core/settings/builtin_settings.h"
#include "shell/config_dialog/settings_dialog.h"
#include "shell/launch/exit_status.h"
#include "shell/launch/shell_constants.h"
#include "shell/settings_store/log_target.h"
#include "shell/settings_store/settings_registry.h"

namespace quarn::shell {

int run_settings_mode() {
  const Settings stored = load_settings(product_name, builtin_settings());
  auto accepted = config_dialog::show_settings_dialog(product_name, product_version(), notice_line,
                                                      builtin_settings(), stored);
  // The dialog could not be shown, so nothing is saved.
  if (!accepted) {
    log::error(shell_log_target, "Cannot show settings dialog: {}", accepted.error().message);
    return exit_success;
  }
  // Empty: the dialog was left without accepting, so the stored values stay.
  if (!*accepted) return exit_success;
  // Saved against the same built-in settings the values were loaded with.
  const auto saved = save_settings(product_name, builtin_settings(), **accepted);
  if (!saved) log::error(shell_log_target, "Cannot save settings: {}", saved.error().message);
  return exit_success;
}

}  // namespace quarn::shell
