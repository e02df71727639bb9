#include "shell/config_dialog/settings_dialog.h"

#include "core/settings/color_text.h"
#include "shell/config_dialog/collect_settings.h"
#include "shell/config_dialog/color_picker.h"
#include "shell/config_dialog/dialog_layout.h"
#include "shell/config_dialog/dialog_window.h"
#include "shell/config_dialog/dialog_style.h"
#include "shell/config_dialog/display_scale.h"
#include "shell/config_dialog/error_box.h"
#include "shell/config_dialog/gtk_start.h"

#include <gtk/gtk.h>

#include <utility>
#include <vector>

namespace quarn::config_dialog {
namespace {

// Everything one open window needs; lives on the stack of show_settings_dialog,
// which outlasts the window and every handler bound to it.
struct DialogState {
  explicit DialogState(DialogLayout layout_)
      : layout(std::move(layout_)), controls(make_dialog_window(layout)), picker(window()) {}

  GtkWindow* window() const { return GTK_WINDOW(controls.window); }

  DialogLayout layout;
  DialogWindow controls;
  ColorPicker picker;
  std::optional<Settings> result;
  bool open = true;
  bool destroyed = false;
};

void end_dialog(DialogState& state) { state.open = false; }

// The OK action: the accepted values end the loop; a refused entry is reported in
// an error box and its text box takes the focus, the window staying open.
void accept_dialog(DialogState& state) {
  const std::vector<DialogRow> rows = read_rows(state.controls, state.layout.rows);
  Result<Settings, EntryError> collected = collect_settings(rows);
  if (collected.ok()) {
    state.result = std::move(collected).value();
    end_dialog(state);
    return;
  }
  const EntryError& error = collected.error();
  show_error_box(state.window(), error.caption, error.message);
  if (state.destroyed) return;
  gtk_window_present(state.window());
  gtk_widget_grab_focus(state.controls.rows[error.row].control);
}

void choose_color(DialogState& state, std::size_t row) {
  const std::optional<Rgb> chosen = state.picker.pick();
  if (state.destroyed) return;
  gtk_window_present(state.window());
  if (chosen) set_entry_text(state.controls.rows[row].control, format_color(*chosen));
}

void reset_color(DialogState& state, std::size_t row) {
  const auto& color_row = std::get<ColorRow>(state.layout.rows[row]);
  set_entry_text(state.controls.rows[row].control, format_color(color_row.default_color));
}

DialogState& state_of(gpointer data) { return *static_cast<DialogState*>(data); }

std::size_t row_of(GtkWidget* button) {
  return GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(button), "quarn-row"));
}

// A plain button takes Enter as its own click; every other control passes it on
// to OK.
bool is_push_button(GtkWidget* widget) {
  return widget != nullptr && GTK_IS_BUTTON(widget) && !GTK_IS_TOGGLE_BUTTON(widget);
}

gboolean on_key_press(GtkWidget* window, GdkEventKey* event, gpointer data) {
  switch (event->keyval) {
    case GDK_KEY_Escape:
      end_dialog(state_of(data));
      return TRUE;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
      if (is_push_button(gtk_window_get_focus(GTK_WINDOW(window)))) return FALSE;
      accept_dialog(state_of(data));
      return TRUE;
    default:
      return FALSE;
  }
}

gboolean on_close(GtkWidget*, GdkEvent*, gpointer data) {
  end_dialog(state_of(data));
  return FALSE;  // the default handling destroys the window
}

void on_destroy(GtkWidget*, gpointer data) {
  DialogState& state = state_of(data);
  state.destroyed = true;
  end_dialog(state);
}

void on_ok(GtkButton*, gpointer data) { accept_dialog(state_of(data)); }
void on_cancel(GtkButton*, gpointer data) { end_dialog(state_of(data)); }
void on_choose(GtkButton* button, gpointer data) { choose_color(state_of(data), row_of(GTK_WIDGET(button))); }
void on_default(GtkButton* button, gpointer data) { reset_color(state_of(data), row_of(GTK_WIDGET(button))); }

void bind_row_button(GtkWidget* button, std::size_t row, GCallback handler, DialogState& state) {
  g_object_set_data(G_OBJECT(button), "quarn-row", GSIZE_TO_POINTER(row));
  g_signal_connect(button, "clicked", handler, &state);
}

void bind_events(DialogState& state) {
  GtkWidget* window = state.controls.window;
  g_signal_connect(window, "key-press-event", G_CALLBACK(on_key_press), &state);
  g_signal_connect(window, "delete-event", G_CALLBACK(on_close), &state);
  g_signal_connect(window, "destroy", G_CALLBACK(on_destroy), &state);
  g_signal_connect(state.controls.ok_button, "clicked", G_CALLBACK(on_ok), &state);
  g_signal_connect(state.controls.cancel_button, "clicked", G_CALLBACK(on_cancel), &state);
  for (std::size_t i = 0; i < state.controls.rows.size(); ++i) {
    const RowControls& row = state.controls.rows[i];
    if (row.choose_button != nullptr) bind_row_button(row.choose_button, i, G_CALLBACK(on_choose), state);
    if (row.default_button != nullptr) bind_row_button(row.default_button, i, G_CALLBACK(on_default), state);
  }
}

void run_dialog(DialogState& state) {
  gtk_widget_grab_focus(
      focus_control(state.controls, state.layout.rows, first_focus_row(state.layout.rows)));
  gtk_widget_show(state.controls.window);
  gtk_window_present(state.window());
  while (state.open) gtk_main_iteration();
}

// Destroys the window if it still stands, lets GTK finish with it and waits for the
// X server to have done so too, so that the screen shows it gone when the call
// returns: a request sent is not yet a request carried out.
void close_dialog(DialogState& state) {
  if (!state.destroyed) gtk_widget_destroy(state.controls.window);
  while (gtk_events_pending()) gtk_main_iteration();
  gdk_display_sync(gdk_display_get_default());
}

}  // namespace

Result<std::optional<Settings>> show_settings_dialog(std::string_view product_name,
                                                     std::string_view version_text,
                                                     std::string_view notice_line,
                                                     std::span<const SettingDef> definitions,
                                                     const Settings& current) {
  if (Status started = start_gtk(); !started.ok()) return forward_error(std::move(started));
  const int dpi = display_dpi();
  install_dialog_style(dpi);
  DialogState state(scale_layout(make_dialog_layout(product_name, version_text, notice_line, definitions, current),
                                 dpi));
  bind_events(state);
  run_dialog(state);
  close_dialog(state);
  return std::move(state.result);
}

}  // namespace quarn::config_dialog
