#pragma once
// The pixels of a PNG file, in the form the screen is read in, so that a picture drawn
// elsewhere can be compared with what the screen shows, and a screen that differs can
// be kept for a look.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarn::testing {

struct PngPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row; an opaque picture is assumed
};

// Nothing when the file cannot be read as a PNG.
std::optional<PngPixels> read_png_pixels(const std::string& path);

// Writes the picture as an opaque PNG file; false when it cannot.
bool write_png_pixels(const PngPixels& picture, const std::string& path);

}  // namespace quarn::testing
