#pragma once
// The log targets of the SVG clock renderer and of its layer split.

#include <string_view>

namespace quarn {

inline constexpr std::string_view svg_renderer_log_target = "vantrel_core::renderer::svg::renderer";
inline constexpr std::string_view svg_layers_log_target = "vantrel_core::renderer::svg::layers";

}  // namespace quarn
