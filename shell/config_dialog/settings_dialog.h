#pragma once
// The settings window: one row per setting definition, OK and Cancel. It runs its
// own event loop on the calling thread until the user accepts or leaves it.

#include "base/result.h"
#include "core/settings/setting_def.h"
#include "core/settings/settings.h"

#include <optional>
#include <span>
#include <string_view>

namespace quarn::config_dialog {

// Shows the window titled "{product_name} Settings" with rows for `definitions`
// showing the values in `current` (a missing key shows its default), and the
// footer lines "Version {version_text}" and `notice_line`.
//
// Gives the accepted values when the user presses OK (or Enter) with valid
// entries; nothing when the window is left with Escape, Cancel or its close box.
// Keys left out of the accepted values go back to their defaults. Fails only when
// GTK cannot start (for example without a display).
Result<std::optional<Settings>> show_settings_dialog(std::string_view product_name,
                                                     std::string_view version_text,
                                                     std::string_view notice_line,
                                                     std::span<const SettingDef> definitions,
                                                     const Settings& current);

}  // namespace quarn::config_dialog
