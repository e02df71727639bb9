#pragma once
// The log target of the application loop.

#include <string_view>

namespace quarn {

inline constexpr std::string_view app_log_target = "vantrel_core::app";

}  // namespace quarn
