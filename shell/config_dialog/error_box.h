#pragma once
// The error box of the settings window.

#include <gtk/gtk.h>

#include <string_view>

namespace quarn::config_dialog {

// The theme icon the error box shows.
inline constexpr const char* error_icon_name = "dialog-error";

// Shows `message` with an error icon and an OK button, titled `caption`, modal
// over `owner`; returns when the user closes it.
void show_error_box(GtkWindow* owner, std::string_view caption, std::string_view message);

}  // namespace quarn::config_dialog
