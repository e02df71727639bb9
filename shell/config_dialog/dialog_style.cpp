#include "shell/config_dialog/dialog_style.h"

#include "shell/config_dialog/display_scale.h"

#include <fmt/format.h>
#include <gtk/gtk.h>

namespace quarn::config_dialog {
namespace {

// Sizes in logical pixels: a character height of 12; controls sized to their
// places: text boxes, drop-down lists and buttons 23 pixels high, check boxes 17,
// labels 15.
constexpr const char* style_template = R"css(
.quarn-settings, .quarn-settings * {{
  font-family: "Segoe UI", sans-serif;
  font-size: {font}px;
  font-weight: normal;
}}
.quarn-settings label {{
  padding: 0;
  margin: 0;
}}
.quarn-settings entry {{
  min-height: 0;
  min-width: 0;
  padding: 0 {pad4}px;
}}
.quarn-settings button {{
  min-height: 0;
  min-width: 0;
  padding: 0 {pad6}px;
}}
.quarn-settings combobox button {{
  padding: 0 {pad4}px;
}}
.quarn-settings combobox arrow {{
  min-height: {arrow}px;
  min-width: {arrow}px;
}}
.quarn-settings checkbutton {{
  padding: 0;
}}
.quarn-settings checkbutton check {{
  min-height: {check}px;
  min-width: {check}px;
  margin: 0 {pad6}px 0 0;
}}
)css";

}  // namespace

std::string dialog_style_sheet(int dpi) {
  return fmt::format(style_template, fmt::arg("font", scale_pixels(12, dpi)), fmt::arg("pad4", scale_pixels(4, dpi)),
                     fmt::arg("pad6", scale_pixels(6, dpi)), fmt::arg("arrow", scale_pixels(12, dpi)),
                     fmt::arg("check", scale_pixels(13, dpi)));
}

void install_dialog_style(int dpi) {
  // One provider for the process, given the sheet for the display as it is now.
  static GtkCssProvider* const provider = [] {
    GtkCssProvider* made = gtk_css_provider_new();
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(made),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    return made;
  }();
  const std::string sheet = dialog_style_sheet(dpi);
  gtk_css_provider_load_from_data(provider, sheet.c_str(), -1, nullptr);
}

}  // namespace quarn::config_dialog
