#pragma once
// The pixels of a composed clock picture, read back from the PNG file the picture
// writes, so that tests can look at what a person would see.

#include "base/result.h"
#include "core/settings/rgb.h"
#include "tools/face_render/picture_canvas.h"

#include <cstdint>
#include <vector>

namespace quarn::testing {

class ClockPixels {
 public:
  // Fails with the writer's or cairo's message.
  static Result<ClockPixels> read(const face_render::PictureCanvas& picture);

  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  // The colour at the pixel, which must lie inside the picture.
  Rgb at(std::uint32_t x, std::uint32_t y) const;

 private:
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
  std::vector<std::uint32_t> words_;  // 0xAARRGGBB, row after row; the picture is opaque
};

}  // namespace quarn::testing
