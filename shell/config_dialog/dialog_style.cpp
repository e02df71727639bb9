#include "shell/config_dialog/dialog_style.h"

#include <gtk/gtk.h>

namespace quarn::config_dialog {
namespace {

// A character height of 12 pixels; controls sized to their places: text boxes,
// drop-down lists and buttons 23 pixels high, check boxes 17, labels 15.
constexpr const char* style_sheet = R"css(
.quarn-settings, .quarn-settings * {
  font-family: "Segoe UI", sans-serif;
  font-size: 12px;
  font-weight: normal;
}
.quarn-settings label {
  padding: 0;
  margin: 0;
}
.quarn-settings entry {
  min-height: 0;
  min-width: 0;
  padding: 0 4px;
}
.quarn-settings button {
  min-height: 0;
  min-width: 0;
  padding: 0 6px;
}
.quarn-settings combobox button {
  padding: 0 4px;
}
.quarn-settings combobox arrow {
  min-height: 12px;
  min-width: 12px;
}
.quarn-settings checkbutton {
  padding: 0;
}
.quarn-settings checkbutton check {
  min-height: 13px;
  min-width: 13px;
  margin: 0 6px 0 0;
}
)css";

}  // namespace

void install_dialog_style() {
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, style_sheet, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

}  // namespace quarn::config_dialog
