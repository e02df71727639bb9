#pragma once
// The log target of the settings.

#include <string_view>

namespace quarn {

inline constexpr std::string_view settings_log_target = "vantrel_core::settings";

}  // namespace quarn
