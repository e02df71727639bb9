/*
 * Collects the dialog rows into Settings in four passes, one per row kind: check boxes, colours,
 * drop-down lists, then numbers. Each pass walks the rows in order, so a refused colour is
 * reported even when a refused number row comes earlier in the list. Errors carry the row's index
 * in the full list.
 */
#include "shell/config_dialog/collect_settings.h"

#include "base/white_space.h"
#include "core/settings/color_text.h"
#include "core/settings/whole_number_text.h"

#include <fmt/format.h>

#include <optional>

namespace quarn::config_dialog {
namespace {

void collect_check_box(const CheckBoxRow& row, Settings& settings) {
  settings.insert(row.key, SettingValue::from_boolean(row.ticked));
}

std::optional<EntryError> collect_color(const ColorRow& row, std::size_t index, Settings& settings) {
  // Blank text, spaces only included, leaves the key out rather than being an error.
  if (trim_white_space(row.text).empty()) return std::nullopt;
  const std::optional<Rgb> color = parse_color(row.text);
  if (!color) {
    return EntryError{index, row.caption, "Enter the color as #rrggbb, for example #202020."};
  }
  // A colour equal to the default is left out, so only changed colours are stored.
  if (*color != row.default_color) settings.insert(row.key, SettingValue::from_color(*color));
  return std::nullopt;
}

void collect_combo(const ComboRow& row, Settings& settings) {
  // No selection, or an index past the items, leaves the key out.
  if (!row.selected || *row.selected >= row.items.size()) return;
  settings.insert(row.key, row.items[*row.selected].value);
}

std::optional<EntryError> collect_number(const NumberRow& row, std::size_t index, Settings& settings) {
  const std::optional<std::int32_t> number = parse_whole_number(row.text);
  // Both ends are allowed: with 1 to 60, 60 passes while 61, like text parse_whole_number refuses,
  // is an error.
  if (!number || *number < row.min || *number > row.max) {
    return EntryError{index, row.caption,
                      fmt::format("Enter a whole number from {} to {}.", row.min, row.max)};
  }
  settings.insert(row.key, SettingValue::from_number(*number));
  return std::nullopt;
}

}  // namespace

Result<Settings, EntryError> collect_settings(std::span<const DialogRow> rows) {
  Settings settings;
  for (const DialogRow& row : rows) {
    if (const auto* check_box = std::get_if<CheckBoxRow>(&row)) collect_check_box(*check_box, settings);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto* color = std::get_if<ColorRow>(&rows[i]);
    if (color == nullptr) continue;
    if (auto error = collect_color(*color, i, settings)) return fail_with(std::move(*error));
  }
  for (const DialogRow& row : rows) {
    if (const auto* combo = std::get_if<ComboRow>(&row)) collect_combo(*combo, settings);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto* number = std::get_if<NumberRow>(&rows[i]);
    if (number == nullptr) continue;
    if (auto error = collect_number(*number, i, settings)) return fail_with(std::move(*error));
  }
  return settings;
}

}  // namespace quarn::config_dialog
