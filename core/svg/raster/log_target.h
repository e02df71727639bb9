#pragma once
// The log target of the rasteriser.

#include <string_view>

namespace quarn::raster {

inline constexpr std::string_view log_target = "vantrel_core::svg::raster";

}  // namespace quarn::raster
