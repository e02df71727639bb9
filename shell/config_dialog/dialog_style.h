#pragma once
// The look of the settings window: one small font for every control, and controls
// slim enough for the window's fixed places (the default theme draws taller ones).

#include <string_view>

namespace quarn::config_dialog {

// The style class that the settings window carries; the style applies only under it.
inline constexpr std::string_view dialog_style_class = "quarn-settings";

// Installs the style for the default screen. Needs a started GTK.
void install_dialog_style();

}  // namespace quarn::config_dialog
