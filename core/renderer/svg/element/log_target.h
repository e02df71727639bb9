#pragma once
// The log target of the sprite renderer of clock elements.

#include <string_view>

namespace quarn::element {

inline constexpr std::string_view sprite_log_target = "vantrel_core::renderer::svg::element::sprite";

}  // namespace quarn::element
