#pragma once

#include <optional>
#include <string_view>

#include "core/settings/rgb.h"

namespace quarn::svg {

// A colour literal of a paint value: "#rgb" or "#rrggbb", hex digits in either case,
// nothing else. "#rgb" gives each channel as its digit times 17.
std::optional<Rgb> read_color_literal(std::string_view text);

}  // namespace quarn::svg
