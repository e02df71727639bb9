#pragma once
// The log target of the recolouring of drawings.

#include <string_view>

namespace quarn::svg {

inline constexpr std::string_view recolor_log_target = "vantrel_core::svg::recolor";

}  // namespace quarn::svg
