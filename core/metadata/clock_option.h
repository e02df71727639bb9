#pragma once
// An option a face declares, with its default value.

#include "core/settings/setting_value.h"

#include <string>

namespace quarn {

struct ClockOption {
  std::string name;    // as written, not trimmed
  SettingValue value;  // Boolean, Color, Number or Choice; never a TimeFormat
  bool operator==(const ClockOption&) const = default;
};

}  // namespace quarn
