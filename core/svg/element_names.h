#pragma once
// The SVG element names the text operations and the rasteriser sort elements by.

#include <algorithm>
#include <array>
#include <string_view>

namespace quarn::svg {

// Elements that paint on their own.
inline constexpr std::array<std::string_view, 10> shape_names = {
    "path", "rect", "line", "text", "image", "circle", "ellipse", "polygon", "polyline", "use"};

// Elements whose content is a definition or a resource, never drawn where it stands.
inline constexpr std::array<std::string_view, 11> resource_names = {
    "defs",    "mask",     "style",    "marker",         "symbol",        "filter",
    "pattern", "clipPath", "metadata", "linearGradient", "radialGradient"};

template <std::size_t N>
bool is_one_of(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace quarn::svg
