#pragma once
// The settings a clock mode runs with.

#include "core/settings/settings.h"
#include "core/settings/time_format.h"

#include <functional>
#include <span>
#include <string>

namespace quarn::shell {

// The stored values, with the command-line overrides among `arguments` (the process
// arguments after the program name) over them, the built-in defaults for keys still
// missing, and the system's time format in place of "auto".
Settings build_user_settings(const Settings& stored, std::span<const std::string> arguments,
                             const std::function<TimeFormat()>& system_time);

// The same with the values stored for the program and the system's time format.
Settings load_user_settings(std::span<const std::string> arguments);

}  // namespace quarn::shell
