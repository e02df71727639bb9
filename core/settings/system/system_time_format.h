#pragma once
// The hours of the user's locale.

#include "core/settings/time_format.h"

#include <optional>
#include <string>

namespace quarn {

// The time format picture of the user's LC_TIME (as the environment names it), read
// through a locale object of its own: the process locale is left alone. Nothing when
// the locale cannot be loaded.
std::optional<std::string> user_time_picture();

// Hours12 or Hours24 (never Auto) from the user's time format picture; Hours24 when
// it cannot be read. Writes the Info record "System time format: 12 hours" (or 24)
// on every call.
TimeFormat system_time_format();

}  // namespace quarn
