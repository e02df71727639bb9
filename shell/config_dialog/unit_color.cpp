/*
 * Converts 8-bit Rgb channels to fractions by dividing by 255, and fractions back by scaling and
 * rounding.
 */
#include "shell/config_dialog/unit_color.h"

#include "base/numeric.h"

#include <cstdint>

namespace quarn::config_dialog {
namespace {

// A channel taken from an Rgb and given back unchanged, such as 128/255, returns 128.
std::uint8_t channel(double fraction) { return rounded_cast<std::uint8_t>(fraction * 255.0); }

}  // namespace

UnitColor unit_color(Rgb color) { return {color.r / 255.0, color.g / 255.0, color.b / 255.0}; }

Rgb rgb_from_unit(UnitColor color) {
  return {channel(color.red), channel(color.green), channel(color.blue)};
}

}  // namespace quarn::config_dialog
