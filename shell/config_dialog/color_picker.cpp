/*
 * Wraps one GTK colour chooser dialog, made at the first pick and destroyed with the picker, and
 * keeps the last colour chosen so that each run starts there.
 */
#include "shell/config_dialog/color_picker.h"

#include "shell/config_dialog/unit_color.h"

namespace quarn::config_dialog {

ColorPicker::~ColorPicker() {
  if (dialog_ != nullptr) gtk_widget_destroy(dialog_);
}

GtkWidget* ColorPicker::chooser() {
  if (dialog_ == nullptr) {
    // Alpha is turned off, and only red, green and blue are read back.
    dialog_ = gtk_color_chooser_dialog_new("Color", owner_);
    gtk_color_chooser_set_use_alpha(GTK_COLOR_CHOOSER(dialog_), FALSE);
    gtk_window_set_modal(GTK_WINDOW(dialog_), TRUE);
  }
  return dialog_;
}

std::optional<Rgb> ColorPicker::pick() {
  GtkWidget* dialog = chooser();
  const UnitColor start = unit_color(last_chosen_);
  const GdkRGBA start_rgba{start.red, start.green, start.blue, 1.0};
  gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog), &start_rgba);
  gtk_window_present(GTK_WINDOW(dialog));
  const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
  // Hidden, not destroyed, so the next pick reuses it; a cancel leaves last_chosen_ unchanged.
  gtk_widget_hide(dialog);
  if (response != GTK_RESPONSE_OK) return std::nullopt;
  GdkRGBA chosen;
  gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &chosen);
  last_chosen_ = rgb_from_unit({chosen.red, chosen.green, chosen.blue});
  return last_chosen_;
}

}  // namespace quarn::config_dialog
