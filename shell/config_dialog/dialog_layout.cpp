/*
 * Lays out the settings dialog at fixed coordinates: a RowBuilder, visited on each definition's
 * kind, makes one row below the last, and a footer with version, notice and buttons follows. Each
 * row shows the stored value, or the definition's default when the key is missing.
 */
#include "shell/config_dialog/dialog_layout.h"

#include "core/settings/color_text.h"

#include <fmt/format.h>

#include <string>

namespace quarn::config_dialog {
namespace {

// margin + row_width = 356, and the cancel button ends at 281 + 75 = 356, so rows and buttons
// share a right edge.
constexpr int margin = 24;
constexpr int row_width = 332;
constexpr int label_height = 15;
// The control sits 19 below the label's top: 4 below a 15-high label.
constexpr int control_offset = 19;
constexpr int control_height = 23;
constexpr int button_width = 75;

// Builds the row of one definition at height `y` and says how far y then grows.
class RowBuilder {
 public:
  RowBuilder(const SettingDef& definition, const Settings& current, int y)
      : key_(definition.key), label_(definition.label), current_(current), y_(y) {}

  int advance() const { return advance_; }

  DialogRow operator()(const setting_kind::Boolean& kind) {
    advance_ = 24;
    // A stored flag shows as stored, false included; only a missing one shows the
    // default.
    const bool ticked = current_.boolean(key_).value_or(kind.default_value);
    return CheckBoxRow{std::string(key_), std::string(label_), {margin, y_, row_width, 17}, ticked};
  }

  DialogRow operator()(const setting_kind::Color& kind) {
    // Labelled rows take 49 = 19 + 23 + 7 of spacing; a check box row takes 24.
    advance_ = 49;
    const Rgb shown = current_.color(key_).value_or(kind.default_value);
    // Text box and buttons sit side by side at x 24, 131 and 213; the default stays in the row so
    // collect_color can leave an unchanged colour out.
    return ColorRow{std::string(key_),
                    fmt::format("{}:", label_),
                    label_box(),
                    {margin, control_y(), 100, control_height},
                    {131, control_y(), button_width, control_height},
                    {213, control_y(), button_width, control_height},
                    format_color(shown),
                    kind.default_value};
  }

  DialogRow operator()(const setting_kind::TimeFormat& kind) {
    const TimeFormat shown = current_.time_format(key_).value_or(kind.default_value);
    return combo_row(time_format_items(), SettingValue::from_time_format(shown));
  }

  DialogRow operator()(const setting_kind::Number& kind) {
    advance_ = 49;
    const std::int32_t shown = current_.integer(key_).value_or(kind.default_value);
    return NumberRow{std::string(key_),
                     fmt::format("{} ({} to {}):", label_, kind.min, kind.max),
                     label_box(),
                     {margin, control_y(), 100, control_height},
                     std::to_string(shown),
                     kind.min,
                     kind.max};
  }

  DialogRow operator()(const setting_kind::Choice& kind) {
    const std::string_view shown = current_.choice(key_).value_or(kind.default_value);
    return combo_row(choice_items(kind.options), SettingValue::from_choice(std::string(shown)));
  }

 private:
  Box label_box() const { return {margin, y_, row_width, label_height}; }
  int control_y() const { return y_ + control_offset; }

  // Both drop-down kinds share this: advance 49, a 160-wide list, and the shown value's index as
  // selection.
  DialogRow combo_row(std::vector<ComboItem> items, const SettingValue& shown) {
    advance_ = 49;
    const std::optional<std::size_t> selected = find_item(items, shown);
    return ComboRow{std::string(key_),
                    fmt::format("{}:", label_),
                    label_box(),
                    {margin, control_y(), 160, control_height},
                    std::move(items),
                    selected};
  }

  std::string_view key_;
  std::string_view label_;
  const Settings& current_;
  int y_;
  int advance_ = 0;
};

// The footer starts 24 below y and the height leaves 78: one check box row gives y = 48 and height
// 126.
void add_footer(DialogLayout& layout, int y) {
  layout.version_label = {margin, y + 24, 168, label_height};
  layout.notice_label = {margin, y + 39, 168, label_height};
  layout.ok_button = {199, y + 24, button_width, control_height};
  layout.cancel_button = {281, y + 24, button_width, control_height};
  layout.client_width = 380;
  layout.client_height = y + 78;
}

template <class Row>
std::optional<std::size_t> first_row_of(std::span<const DialogRow> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (std::holds_alternative<Row>(rows[i])) return i;
  }
  return std::nullopt;
}

}  // namespace

DialogLayout make_dialog_layout(std::string_view product_name, std::string_view version_text,
                                std::string_view notice_line, std::span<const SettingDef> definitions,
                                const Settings& current) {
  DialogLayout layout;
  layout.title = fmt::format("{} Settings", product_name);
  layout.version_text = fmt::format("Version {}", version_text);
  layout.notice_text = std::string(notice_line);
  int y = margin;
  for (const SettingDef& definition : definitions) {
    RowBuilder builder(definition, current, y);
    // builder is passed as an lvalue, so the advance set by the chosen operator() is read from
    // this same object.
    layout.rows.push_back(std::visit(builder, definition.kind));
    y += builder.advance();
  }
  // The label stands in for rows at margin, and y = 46 puts the footer just below it.
  if (definitions.empty()) {
    layout.no_settings_label = Box{margin, margin, row_width, label_height};
    y = 46;
  }
  add_footer(layout, y);
  return layout;
}

// Kinds are tried in the order collect_settings reads them: the first check box, else the first
// colour row, and so on.
std::optional<std::size_t> first_focus_row(std::span<const DialogRow> rows) {
  if (auto row = first_row_of<CheckBoxRow>(rows)) return row;
  if (auto row = first_row_of<ColorRow>(rows)) return row;
  if (auto row = first_row_of<ComboRow>(rows)) return row;
  return first_row_of<NumberRow>(rows);
}

}  // namespace quarn::config_dialog
