#pragma once
// The settings window follows the display's scale: every place and size, and the
// font, is given in logical pixels (96 per inch) and scaled by the display's dots per
// inch over 96 when the window is made.

#include "shell/config_dialog/dialog_layout.h"

#include <optional>
#include <string_view>

namespace quarn::config_dialog {

inline constexpr int logical_dpi = 96;

// `value` * dpi / 96, rounded to the nearest whole pixel (halves away from zero).
int scale_pixels(int value, int dpi);

Box scale_box(const Box& box, int dpi);

// The layout with its client size and every control's box scaled.
DialogLayout scale_layout(DialogLayout layout, int dpi);

// The "Xft.dpi" entry of an X resource database text, when it holds a positive number.
std::optional<int> xft_dpi_from_resources(std::string_view resources);

// The display's dots per inch: GTK's font resolution when a settings daemon gives
// one, else the X resource Xft.dpi, else 96. Needs a started GTK.
int display_dpi();

}  // namespace quarn::config_dialog
