/*
 * Builds the GTK settings window from a DialogLayout and reads its controls back into rows.
 * make_dialog_window puts every control into one GtkFixed at its layout box, visiting each row
 * with RowMaker so that the RowControls at index i belong to layout row i. read_rows and
 * focus_control rely on that matching order when they pair controls with rows. RowReader keeps
 * every field of a row except its entry (tick, text or selection), which it takes from the
 * control.
 */
#include "shell/config_dialog/dialog_window.h"

#include "shell/config_dialog/dialog_style.h"

#include <string>

namespace quarn::config_dialog {
namespace {

// GtkFixed does no layout of its own, so the size request and position set here are the control's
// final place.
GtkWidget* place(GtkWidget* fixed, GtkWidget* widget, Box box) {
  gtk_widget_set_size_request(widget, box.width, box.height);
  gtk_fixed_put(GTK_FIXED(fixed), widget, box.x, box.y);
  return widget;
}

// A label shows its text on one line from the left; a text too long for its
// place ends in an ellipsis instead of widening the window. No mnemonics.
void fit_label(GtkWidget* label) {
  gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
  gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
  gtk_label_set_single_line_mode(GTK_LABEL(label), TRUE);
  // One character as both natural and maximum width keeps the label from asking for more than its
  // size request, so the box decides its width and the ellipsis cuts the rest.
  gtk_label_set_width_chars(GTK_LABEL(label), 1);
  gtk_label_set_max_width_chars(GTK_LABEL(label), 1);
}

GtkWidget* make_label(GtkWidget* fixed, std::string_view text, Box box) {
  GtkWidget* label = gtk_label_new(std::string(text).c_str());
  fit_label(label);
  return place(fixed, label, box);
}

GtkWidget* make_text_box(GtkWidget* fixed, std::string_view text, Box box) {
  GtkWidget* entry = gtk_entry_new();
  // One character as natural width lets the box, not GTK's default character count, decide the
  // text box's width.
  gtk_entry_set_width_chars(GTK_ENTRY(entry), 1);
  set_entry_text(entry, text);
  return place(fixed, entry, box);
}

GtkWidget* make_button(GtkWidget* fixed, const char* text, Box box) {
  return place(fixed, gtk_button_new_with_label(text), box);
}

GtkWidget* make_drop_down(GtkWidget* fixed, const ComboRow& row) {
  GtkWidget* combo = gtk_combo_box_text_new();
  for (const ComboItem& item : row.items) {
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), item.text.c_str());
  }
  // The list's cell renderers get the same ellipsis and one-character width as labels, so a long
  // item cannot widen the drop-down past its box; only the list is freed, not the cells.
  GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(combo));
  for (GList* cell = cells; cell != nullptr; cell = cell->next) {
    g_object_set(cell->data, "ellipsize", PANGO_ELLIPSIZE_END, "width-chars", 1, nullptr);
  }
  g_list_free(cells);
  // No selection becomes -1, GTK's value for no active item; otherwise the index into items, so
  // selected 2 makes the third appended text active.
  gtk_combo_box_set_active(GTK_COMBO_BOX(combo), row.selected ? static_cast<gint>(*row.selected) : -1);
  return place(fixed, combo, row.list);
}

GtkWidget* make_check_box(GtkWidget* fixed, const CheckBoxRow& row) {
  GtkWidget* check_box = gtk_check_button_new_with_label(row.text.c_str());
  // The check box's child is its label; fitting it keeps a long text ellipsized inside row.box.
  fit_label(gtk_bin_get_child(GTK_BIN(check_box)));
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(check_box), row.ticked);
  return place(fixed, check_box, row.box);
}

// Makes the controls of one row, in the order Tab visits them.
struct RowMaker {
  GtkWidget* fixed;

  // A check box row has no separate label, so label stays null and control is the check box.
  RowControls operator()(const CheckBoxRow& row) const { return {nullptr, make_check_box(fixed, row)}; }

  // The text box is the colour row's control; the two buttons fill choose_button and
  // default_button, which stay null for every other kind.
  RowControls operator()(const ColorRow& row) const {
    GtkWidget* label = make_label(fixed, row.caption, row.label);
    GtkWidget* text_box = make_text_box(fixed, row.text, row.text_box);
    return {label, text_box, make_button(fixed, "Choose...", row.choose_button),
            make_button(fixed, "Default", row.default_button)};
  }

  RowControls operator()(const ComboRow& row) const {
    GtkWidget* label = make_label(fixed, row.caption, row.label);
    return {label, make_drop_down(fixed, row)};
  }

  RowControls operator()(const NumberRow& row) const {
    GtkWidget* label = make_label(fixed, row.caption, row.label);
    return {label, make_text_box(fixed, row.text, row.text_box)};
  }
};

// Fixed-size, centred dialog carrying the style class, so the sheet from install_dialog_style
// applies to it and its children.
GtkWidget* make_top_window(const DialogLayout& layout) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), layout.title.c_str());
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  gtk_window_set_type_hint(GTK_WINDOW(window), GDK_WINDOW_TYPE_HINT_DIALOG);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  gtk_style_context_add_class(gtk_widget_get_style_context(window),
                              std::string(dialog_style_class).c_str());
  return window;
}

std::string entry_text(GtkWidget* text_box) { return gtk_entry_get_text(GTK_ENTRY(text_box)); }

// A row as the controls show it now.
struct RowReader {
  const RowControls& controls;

  // Each operator takes the row by value, so keys, captions, ranges and defaults pass through
  // unchanged.
  DialogRow operator()(CheckBoxRow row) const {
    row.ticked = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(controls.control));
    return row;
  }
  DialogRow operator()(ColorRow row) const {
    row.text = entry_text(controls.control);
    return row;
  }
  DialogRow operator()(ComboRow row) const {
    const gint active = gtk_combo_box_get_active(GTK_COMBO_BOX(controls.control));
    // GTK gives -1 when nothing is active; any negative index becomes no selection.
    row.selected = active < 0 ? std::nullopt : std::optional<std::size_t>(active);
    return row;
  }
  DialogRow operator()(NumberRow row) const {
    row.text = entry_text(controls.control);
    return row;
  }
};

}  // namespace

DialogWindow make_dialog_window(const DialogLayout& layout) {
  DialogWindow made;
  made.window = make_top_window(layout);
  GtkWidget* fixed = gtk_fixed_new();
  // With a non-resizable window, the fixed's size request makes the client area match the layout's
  // client size.
  gtk_widget_set_size_request(fixed, layout.client_width, layout.client_height);
  gtk_container_add(GTK_CONTAINER(made.window), fixed);
  // One push_back per row keeps made.rows index-aligned with layout.rows.
  for (const DialogRow& row : layout.rows) made.rows.push_back(std::visit(RowMaker{fixed}, row));
  if (layout.no_settings_label) make_label(fixed, no_settings_text, *layout.no_settings_label);
  make_label(fixed, layout.version_text, layout.version_label);
  make_label(fixed, layout.notice_text, layout.notice_label);
  made.ok_button = make_button(fixed, "OK", layout.ok_button);
  made.cancel_button = make_button(fixed, "Cancel", layout.cancel_button);
  // Only the fixed and its children are shown; the window stays hidden until the caller shows it.
  gtk_widget_show_all(fixed);
  return made;
}

std::vector<DialogRow> read_rows(const DialogWindow& window, std::span<const DialogRow> rows) {
  std::vector<DialogRow> read;
  read.reserve(rows.size());
  // Pairs rows[i] with window.rows[i] up to the shorter of the two lists.
  for (std::size_t i = 0; i < rows.size() && i < window.rows.size(); ++i) {
    read.push_back(std::visit(RowReader{window.rows[i]}, rows[i]));
  }
  return read;
}

GtkWidget* focus_control(const DialogWindow& window, std::span<const DialogRow> rows,
                         std::optional<std::size_t> row) {
  // No row, or an index past the controls, falls back to OK.
  if (!row || *row >= window.rows.size()) return window.ok_button;
  const RowControls& controls = window.rows[*row];
  // A colour row focuses its Choose... button rather than its text box; every other kind focuses
  // its main control.
  if (std::holds_alternative<ColorRow>(rows[*row])) return controls.choose_button;
  return controls.control;
}

void set_entry_text(GtkWidget* text_box, std::string_view text) {
  // The view is copied into a std::string because GTK needs a NUL-terminated string.
  gtk_entry_set_text(GTK_ENTRY(text_box), std::string(text).c_str());
}

}  // namespace quarn::config_dialog
