#pragma once
// The face options as engine values, made once when a formula is compiled.

#include "core/settings/settings.h"
#include "zephrin/value.h"

#include <string>
#include <vector>

namespace quarn {

struct OptionValue {
  std::string name;  // without the "$" (or "__") of the variable
  zephrin::Value value;
};

// One value per option, in ascending byte order of the names: a truth value as
// Boolean, a colour as the String "#rrggbb", a time format as the Int 12 (12-hour) or
// 24 (any other), a number as Int and a word as String.
std::vector<OptionValue> option_values(const Settings& options);

}  // namespace quarn
