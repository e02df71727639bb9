/*
 * Works out the display's dots per inch and scales the settings layout by it. display_dpi tries
 * GTK's font resolution, then the Xft.dpi entry in the root window's resource database, then 96.
 * scale_layout passes the client size and every box through scale_pixels, using RowScaler for the
 * boxes a row's kind has.
 */
#include "shell/config_dialog/display_scale.h"

#include "base/numeric.h"
#include "base/white_space.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string>
#include <variant>

namespace quarn::config_dialog {
namespace {

// Scales only geometry; texts, items and ranges stay as they are.
struct RowScaler {
  int dpi;
  void operator()(CheckBoxRow& row) const { row.box = scale_box(row.box, dpi); }
  void operator()(ColorRow& row) const {
    row.label = scale_box(row.label, dpi);
    row.text_box = scale_box(row.text_box, dpi);
    row.choose_button = scale_box(row.choose_button, dpi);
    row.default_button = scale_box(row.default_button, dpi);
  }
  void operator()(ComboRow& row) const {
    row.label = scale_box(row.label, dpi);
    row.list = scale_box(row.list, dpi);
  }
  void operator()(NumberRow& row) const {
    row.label = scale_box(row.label, dpi);
    row.text_box = scale_box(row.text_box, dpi);
  }
};

// GTK's font resolution, set by a settings daemon (XSETTINGS), in dots per inch.
std::optional<int> gtk_font_dpi() {
  GtkSettings* settings = gtk_settings_get_default();
  if (settings == nullptr) return std::nullopt;
  gint xft_dpi = -1;  // 1024ths of a dot per inch; -1 when nobody set it
  g_object_get(settings, "gtk-xft-dpi", &xft_dpi, nullptr);
  if (xft_dpi <= 0) return std::nullopt;
  // gtk-xft-dpi is in 1024ths, so 98304 gives 96 and 147456 gives 144.
  return rounded_cast<int>(xft_dpi / 1024.0);
}

// The X resource database of the display (the root window's RESOURCE_MANAGER).
std::string x_resources() {
  GdkWindow* root = gdk_get_default_root_window();
  if (root == nullptr) return {};
  GdkAtom type = GDK_NONE;
  gint format = 0;
  gint length = 0;
  guchar* data = nullptr;
  // Reads the property without deleting it; data is freed below whether or not anything was found.
  const gboolean found = gdk_property_get(root, gdk_atom_intern_static_string("RESOURCE_MANAGER"),
                                          gdk_atom_intern_static_string("STRING"), 0, 1 << 20, FALSE,
                                          &type, &format, &length, &data);
  std::string text;
  // The text is copied by length, as the property data need not end in a NUL.
  if (found && data != nullptr && length > 0) text.assign(reinterpret_cast<const char*>(data), length);
  g_free(data);
  return text;
}

}  // namespace

int scale_pixels(int value, int dpi) {
  const std::int64_t product = static_cast<std::int64_t>(value) * dpi;
  const std::int64_t half = logical_dpi / 2;
  // The product is taken in 64 bits so value * dpi cannot overflow; adding half of 96 (subtracting
  // for negatives) rounds halves away from zero. E.g. 23 at 120 dpi: 2760 + 48 = 2808, / 96 = 29;
  // -1 at 144 dpi: -144 - 48 = -192, / 96 = -2.
  const std::int64_t rounded = product >= 0 ? (product + half) / logical_dpi : (product - half) / logical_dpi;
  return static_cast<int>(std::clamp<std::int64_t>(rounded, INT32_MIN, INT32_MAX));
}

Box scale_box(const Box& box, int dpi) {
  return {scale_pixels(box.x, dpi), scale_pixels(box.y, dpi), scale_pixels(box.width, dpi),
          scale_pixels(box.height, dpi)};
}

DialogLayout scale_layout(DialogLayout layout, int dpi) {
  layout.client_width = scale_pixels(layout.client_width, dpi);
  layout.client_height = scale_pixels(layout.client_height, dpi);
  for (DialogRow& row : layout.rows) std::visit(RowScaler{dpi}, row);
  // The no-settings box is scaled only when present.
  if (layout.no_settings_label) layout.no_settings_label = scale_box(*layout.no_settings_label, dpi);
  layout.version_label = scale_box(layout.version_label, dpi);
  layout.notice_label = scale_box(layout.notice_label, dpi);
  layout.ok_button = scale_box(layout.ok_button, dpi);
  layout.cancel_button = scale_box(layout.cancel_button, dpi);
  return layout;
}

std::optional<int> xft_dpi_from_resources(std::string_view resources) {
  constexpr std::string_view name = "Xft.dpi";
  std::optional<int> found;
  // A line counts when, after trimming, it reads Xft.dpi, a colon, then a number filling the rest
  // of the line within (0, 10000]; "Xft.dpi: 0" or "Xft.dpiX: 5" are skipped.
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    std::string_view line = resources.substr(0, end);
    // A last line without a newline is taken whole and ends the loop.
    resources = end == std::string_view::npos ? std::string_view() : resources.substr(end + 1);
    line = trim_white_space(line);
    if (!line.starts_with(name)) continue;
    line = trim_white_space(line.substr(name.size()));
    if (!line.starts_with(':')) continue;
    line = trim_white_space(line.substr(1));
    double value = 0;
    const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // !(value > 0) also refuses a NaN that from_chars can parse.
    if (error != std::errc() || rest != line.data() + line.size() || !(value > 0) || value > 10000) continue;
    found = rounded_cast<int>(value);  // the last entry wins, as in the resource database
  }
  return found;
}

int display_dpi() {
  // The first source that yields a number wins.
  if (const std::optional<int> dpi = gtk_font_dpi()) return *dpi;
  if (const std::optional<int> dpi = xft_dpi_from_resources(x_resources())) return *dpi;
  return logical_dpi;
}

}  // namespace quarn::config_dialog
