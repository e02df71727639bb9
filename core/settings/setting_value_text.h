#pragma once
// Reading a setting's value from a text, as its definition asks.

#include "core/settings/setting_def.h"
#include "core/settings/setting_value.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarn {

// A value of the definition's kind: a flag is exactly "true" or "false" (not
// trimmed); a number must lie in the definition's range; a choice must equal the
// value of one of its options. A refused text gives nothing.
std::optional<SettingValue> parse_setting_value(const SettingDef& definition, std::string_view text);

// What the definition accepts, such as "a whole number from 50 to 100".
std::string describe_expected(const SettingDef& definition);

}  // namespace quarn
