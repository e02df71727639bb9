/*
 * Checks that show_settings_dialog, with neither DISPLAY nor WAYLAND_DISPLAY set, returns the same
 * no-display error on each call.
 */
#include "core/settings/builtin_settings.h"
#include "shell/config_dialog/settings_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quarn::config_dialog {
namespace {

TEST(SettingsDialogWithoutDisplay, GivesAnErrorValueEveryTime) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  // A second attempt shows that the first failure does not change the next call's result.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto shown = show_settings_dialog("Quarn", "2.9.0-2", "", builtin_settings(), {});
    ASSERT_FALSE(shown.ok());
    EXPECT_EQ(shown.error().message, "GTK found no display (DISPLAY is not set)");
  }
}

}  // namespace
}  // namespace quarn::config_dialog
