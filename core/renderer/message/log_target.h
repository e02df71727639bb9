#pragma once
// The log target of the message shown instead of the clock.

#include <string_view>

namespace quarn {

inline constexpr std::string_view message_log_target = "vantrel_core::renderer::message";

}  // namespace quarn
