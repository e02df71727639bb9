#pragma once
// A picture in memory: premultiplied RGBA, 8 bits a channel, rows top to bottom with
// no gap between them, transparent black when made.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quarn::raster {

class Pixmap {
 public:
  // The largest side the 2D raster library draws into.
  static constexpr std::uint32_t max_side = 32767;
  // The largest picture in bytes (4 a pixel).
  static constexpr std::uint64_t max_bytes = 0x7FFFFFFF;

  // A transparent picture of width by height pixels; nothing when a side is 0 or the
  // picture is larger than the limits above.
  static std::optional<Pixmap> make(std::uint32_t width, std::uint32_t height);

  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  std::size_t stride() const { return std::size_t{width_} * 4; }  // bytes a row

  std::span<const std::uint8_t> rgba() const { return bytes_; }
  std::span<std::uint8_t> rgba() { return bytes_; }

  // The four bytes (R, G, B, A) of the pixel in column x, row y.
  std::span<const std::uint8_t, 4> pixel(std::uint32_t x, std::uint32_t y) const;

  bool operator==(const Pixmap&) const = default;

 private:
  Pixmap(std::uint32_t width, std::uint32_t height);

  std::uint32_t width_;
  std::uint32_t height_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace quarn::raster
