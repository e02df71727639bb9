/*
 * Pixmap checks both limits before it allocates anything. pixel() finds a byte by row times stride
 * plus four bytes a column in the row-major buffer.
 */
#include "core/svg/raster/pixmap.h"

namespace quarn::raster {

std::optional<Pixmap> Pixmap::make(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > max_side || height > max_side) return std::nullopt;
  // The product is taken in 64 bits, so 32767 by 32767 (4,294,705,156 bytes) does not wrap; it is
  // above max_bytes and fails.
  if (std::uint64_t{width} * height * 4 > max_bytes) return std::nullopt;
  return Pixmap(width, height);
}

Pixmap::Pixmap(std::uint32_t width, std::uint32_t height)
    : width_(width), height_(height), bytes_(std::size_t{width} * height * 4) {}

std::span<const std::uint8_t, 4> Pixmap::pixel(std::uint32_t x, std::uint32_t y) const {
  return std::span<const std::uint8_t, 4>(bytes_.data() + y * stride() + std::size_t{x} * 4, 4);
}

}  // namespace quarn::raster
