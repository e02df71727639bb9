// Opens the settings window as the program's settings mode shows it, with the
// built-in definitions and nothing stored, and prints what the user accepted. Exits with 1 when the window cannot be shown.

#include "core/settings/builtin_settings.h"
#include "core/settings/settings.h"
#include "shell/config_dialog/settings_dialog.h"
#include "shell/launch/shell_constants.h"

#include <fmt/format.h>

#include <cstdio>

int main() {
  const quarn::Settings stored;
  const auto shown = quarn::config_dialog::show_settings_dialog(
      quarn::shell::product_name, quarn::shell::product_version(), quarn::shell::notice_line,
      quarn::builtin_settings(), stored);
  if (!shown.ok()) {
    fmt::print(stderr, "Cannot show settings dialog: {}\n", shown.error().message);
    return 1;
  }
  if (!shown.value()) {
    fmt::print("Left without accepting.\n");
    return 0;
  }
  for (const auto& [key, value] : *shown.value()) fmt::print("{} = {}\n", key, value.debug_form());
  return 0;
}
