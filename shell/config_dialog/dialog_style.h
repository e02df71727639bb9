#pragma once
// The look of the settings window: one small font for every control, and controls
// slim enough for the window's fixed places (the default theme draws taller ones),
// all scaled with the display.

#include <string>
#include <string_view>

namespace quarn::config_dialog {

// The style class that the settings window carries; the style applies only under it.
inline constexpr std::string_view dialog_style_class = "quarn-settings";

// The style sheet for a display of `dpi` dots per inch: a character height of 12
// logical pixels and the controls' paddings, each scaled by dpi / 96.
std::string dialog_style_sheet(int dpi);

// Installs the style for the default screen, replacing the one installed before.
// Needs a started GTK.
void install_dialog_style(int dpi);

}  // namespace quarn::config_dialog
