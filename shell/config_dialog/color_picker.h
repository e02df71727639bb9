#pragma once
// The colour chooser of one settings window. One chooser dialog serves every
// colour row and is kept, with whatever it remembers, while the window is open;
// each run starts at the colour last chosen in this window (black at first).

#include "core/settings/rgb.h"

#include <gtk/gtk.h>

#include <optional>

namespace quarn::config_dialog {

class ColorPicker {
 public:
  explicit ColorPicker(GtkWindow* owner) : owner_(owner) {}
  ~ColorPicker();
  ColorPicker(const ColorPicker&) = delete;
  ColorPicker& operator=(const ColorPicker&) = delete;

  // Runs the chooser, modal over the owner. The chosen colour, or nothing when
  // the user cancels.
  std::optional<Rgb> pick();

 private:
  GtkWidget* chooser();

  GtkWindow* owner_;
  GtkWidget* dialog_ = nullptr;
  Rgb last_chosen_;
};

}  // namespace quarn::config_dialog
