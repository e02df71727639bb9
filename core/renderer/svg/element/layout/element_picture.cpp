/*
 * Builds the catch-all picture, and packs floats into a picture's state by their bit pattern.
 */
#include "core/renderer/svg/element/layout/element_picture.h"

#include <bit>

namespace quarn::element {

ElementPicture changing_everywhere(std::uint32_t window_width, std::uint32_t window_height) {
  return {WindowRect{0, 0, window_width, window_height}, {}, true};
}

// Compared by bits, so 0.0 and -0.0 count as different states.
std::uint32_t float_bits(float value) { return std::bit_cast<std::uint32_t>(value); }

}  // namespace quarn::element
