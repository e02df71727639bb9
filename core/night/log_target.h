#pragma once
// The log target of the night mode.

#include <string_view>

namespace quarn {

inline constexpr std::string_view night_log_target = "vantrel_core::night";

}  // namespace quarn
