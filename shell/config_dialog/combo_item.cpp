/*
 * Builds the item lists of drop-down lists and finds the item that matches a stored value.
 */
#include "shell/config_dialog/combo_item.h"

namespace quarn::config_dialog {

std::vector<ComboItem> time_format_items() {
  return {
      {"As in the system", SettingValue::from_time_format(TimeFormat::Auto)},
      {"12-hour", SettingValue::from_time_format(TimeFormat::Hours12)},
      {"24-hour", SettingValue::from_time_format(TimeFormat::Hours24)},
  };
}

std::vector<ComboItem> choice_items(std::span<const ChoiceOption> options) {
  std::vector<ComboItem> items;
  items.reserve(options.size());
  for (const ChoiceOption& option : options) {
    // Label and value are copied into owned strings, so the items do not refer to the options.
    items.push_back({std::string(option.label), SettingValue::from_choice(std::string(option.value))});
  }
  return items;
}

std::optional<std::size_t> find_item(std::span<const ComboItem> items, const SettingValue& value) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A value no item has, such as a word no option gives, yields nullopt, which the layout keeps
    // as no selection.
    if (items[i].value == value) return i;
  }
  return std::nullopt;
}

}  // namespace quarn::config_dialog
