#pragma once
// The log target of the shell: the settings store and the process main write
// their records under it.

#include <string_view>

namespace quarn {

inline constexpr std::string_view shell_log_target = "vantrel_windows";

}  // namespace quarn
