#pragma once
// The log target of the window and X11 code.

#include <string_view>

namespace quarn::platform {

inline constexpr std::string_view log_target = "vantrel_platform";

}  // namespace quarn::platform
