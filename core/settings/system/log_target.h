#pragma once
// The log target of the settings read from the system.

#include <string_view>

namespace quarn {

inline constexpr std::string_view system_settings_log_target = "vantrel_core::settings::system";

}  // namespace quarn
