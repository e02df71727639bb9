#pragma once
// The items of a drop-down list: the text shown and the value it stands for.

#include "core/settings/setting_def.h"
#include "core/settings/setting_value.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarn::config_dialog {

struct ComboItem {
  std::string text;
  SettingValue value;
  bool operator==(const ComboItem&) const = default;
};

// "As in the system", "12-hour" and "24-hour" for the three time formats.
std::vector<ComboItem> time_format_items();

// One item per option, in option order: the option's label standing for its word.
std::vector<ComboItem> choice_items(std::span<const ChoiceOption> options);

// The first item whose value equals `value` (same kind and payload), if any.
std::optional<std::size_t> find_item(std::span<const ComboItem> items, const SettingValue& value);

}  // namespace quarn::config_dialog
