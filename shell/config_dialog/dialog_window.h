#pragma once
// The GTK window of the settings dialog and its controls, made from a DialogLayout
// and read back into rows when the user presses OK.

#include "shell/config_dialog/dialog_layout.h"

#include <gtk/gtk.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quarn::config_dialog {

// The controls of one row; those a row's kind does not have stay null.
struct RowControls {
  GtkWidget* label = nullptr;
  // The check box, the text box or the drop-down list.
  GtkWidget* control = nullptr;
  GtkWidget* choose_button = nullptr;
  GtkWidget* default_button = nullptr;
};

struct DialogWindow {
  GtkWidget* window = nullptr;
  std::vector<RowControls> rows;
  GtkWidget* ok_button = nullptr;
  GtkWidget* cancel_button = nullptr;
};

// Makes the window, not yet shown, with every control at its place and showing
// the row's first entry. Needs a started GTK.
DialogWindow make_dialog_window(const DialogLayout& layout);

// `rows` with the entries that the controls hold now.
std::vector<DialogRow> read_rows(const DialogWindow& window, std::span<const DialogRow> rows);

// The control that takes the focus for `row` (see first_focus_row); OK for nothing.
GtkWidget* focus_control(const DialogWindow& window, std::span<const DialogRow> rows,
                         std::optional<std::size_t> row);

void set_entry_text(GtkWidget* text_box, std::string_view text);

}  // namespace quarn::config_dialog
