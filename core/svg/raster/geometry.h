#pragma once
// Sizes, points and rectangles of a drawing (in drawing units) and of pictures (in
// whole pixels).

#include <cstdint>

namespace quarn::raster {

// A drawing's width and height in drawing units.
struct DrawingSize {
  float width = 0;
  float height = 0;
  bool operator==(const DrawingSize&) const = default;
};

struct DrawingPoint {
  float x = 0;
  float y = 0;
  bool operator==(const DrawingPoint&) const = default;
};

// A rectangle in drawing units; right and bottom exclusive.
struct DrawingRect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  bool operator==(const DrawingRect&) const = default;
};

struct PixelSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const PixelSize&) const = default;
};

}  // namespace quarn::raster
