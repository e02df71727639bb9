#pragma once
// A colour of three 8-bit sRGB channels.

#include <cstdint>

namespace quarn {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

}  // namespace quarn
