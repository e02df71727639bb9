#pragma once
// The colour functions of face formulas:
//   mix(color, color, share)   the first colour moved towards the second
//   darken(color, share)       the colour moved towards black
//   lighten(color, share)      the colour moved towards white
// Colours are "#rrggbb" texts, the share a number (clamped to 0..1); the result is the
// colour as "#rrggbb" in lower case.

#include "base/result.h"
#include "core/settings/rgb.h"
#include "zephrin/error.h"
#include "zephrin/value.h"

#include <span>
#include <string_view>

namespace quarn {

// The result of the colour function `identifier` for `argument`. A wrong argument fails
// with the custom error "write {}" and the function's usage; another name fails with
// UnboundFunction, so that the built-in functions answer it.
Result<zephrin::Value, zephrin::EngineError> call_color_function(std::string_view identifier,
                                                                  const zephrin::Value& argument);

// Reads every value as a colour text into `colors` (which has one place per value);
// false at the first value that is no String or no colour.
bool collect_color_arguments(std::span<const zephrin::Value> values, std::span<Rgb> colors);

}  // namespace quarn
