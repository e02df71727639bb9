#pragma once
// The log target of the loading indicator.

#include <string_view>

namespace quarn::loading {

inline constexpr std::string_view log_target = "vantrel_core::renderer::svg::loading";

}  // namespace quarn::loading
