/*
 * Reads a rendered picture back as pixels by writing it to a PNG in a temporary folder and loading
 * that with cairo. Each row is copied into a packed array of 32-bit words, width by height. at()
 * then splits the word of one pixel into red, green and blue.
 */
#include "tests/tools/face_render/clock_pixels.h"

#include "tests/support/temp_dir.h"

#include <cairo.h>

#include <cstring>
#include <memory>

namespace quarn::testing {

Result<ClockPixels> ClockPixels::read(const face_render::PictureCanvas& picture) {
  TempDir folder;
  const std::string path = (folder.path() / "clock.png").string();
  if (Status written = picture.write_png(path); !written.ok()) return forward_error(std::move(written));
  // The unique_ptr destroys the surface on every return path, including the failure below.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return fail("Failed to read {}: {}", path, cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  // Flushed before its data is read directly.
  cairo_surface_flush(surface.get());
  ClockPixels pixels;
  pixels.width_ = static_cast<std::uint32_t>(cairo_image_surface_get_width(surface.get()));
  pixels.height_ = static_cast<std::uint32_t>(cairo_image_surface_get_height(surface.get()));
  // Cairo rows can be padded past width × 4 bytes, so rows are copied one by one at the stride.
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get()));
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  pixels.words_.resize(std::size_t{pixels.width_} * pixels.height_);
  for (std::uint32_t y = 0; y < pixels.height_; ++y) {
    std::memcpy(&pixels.words_[std::size_t{y} * pixels.width_], data + y * stride, std::size_t{pixels.width_} * 4);
  }
  return pixels;
}

Rgb ClockPixels::at(std::uint32_t x, std::uint32_t y) const {
  // In cairo's word, red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the top byte
  // is dropped.
  const std::uint32_t word = words_[std::size_t{y} * width_ + x];
  return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
          static_cast<std::uint8_t>(word)};
}

}  // namespace quarn::testing
