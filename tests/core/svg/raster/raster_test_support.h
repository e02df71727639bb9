#pragma once
// Small drawings for the rasteriser tests.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/svg/raster/drawing.h"
#include "core/svg/raster/pixmap.h"

namespace quarn::raster::testing {

// A drawing of the given size (its own units as pixels) around `body`.
inline std::string svg(std::string_view body, int width = 100, int height = 100) {
  return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='" +
         std::to_string(width) + "' height='" + std::to_string(height) + "'>" + std::string(body) + "</svg>";
}

inline Drawing parsed(std::string_view text) {
  Result<Drawing> drawing = parse_drawing(text);
  if (!drawing.ok()) ADD_FAILURE() << drawing.error().message;
  return std::move(drawing).value();
}

// The pixel as "r,g,b,a".
inline std::string pixel_text(const Pixmap& pixmap, std::uint32_t x, std::uint32_t y) {
  const auto pixel = pixmap.pixel(x, y);
  return std::to_string(pixel[0]) + "," + std::to_string(pixel[1]) + "," + std::to_string(pixel[2]) + "," +
         std::to_string(pixel[3]);
}

}  // namespace quarn::raster::testing
