#pragma once
// The log targets of the clock view: its own records, and the timings of its
// stages (see Timer).

#include <string_view>

namespace quarn {

inline constexpr std::string_view view_log_target = "vantrel_core::view";
inline constexpr std::string_view timing_log_target = "vantrel_core::timing";

}  // namespace quarn
