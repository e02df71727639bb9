/*
 * Converts between PNG files and flat lists of 0xRRGGBB words, row by row, through cairo image
 * surfaces. Reading drops the top byte of each cairo word, and writing copies the given words into
 * an RGB24 surface as they are, so a list from screen_pixels can be saved and compared with one
 * read back.
 */
#include "tests/platform/support/png_pixels.h"

#include <cairo.h>

#include <memory>

namespace quarn::testing {

std::optional<PngPixels> read_png_pixels(const std::string& path) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
  // Cairo gives an error surface rather than null when the file is missing or not a PNG, so the
  // status is the test; the unique_ptr still destroys that surface.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  // Flushed before its memory is read, so any drawing pending on the surface is there.
  cairo_surface_flush(surface.get());
  PngPixels picture;
  picture.width = cairo_image_surface_get_width(surface.get());
  picture.height = cairo_image_surface_get_height(surface.get());
  // Rows may be padded, so each row starts at y times the stride in bytes, not y times the width.
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get()));
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    // Cairo's words are 0xAARRGGBB (or 0xXXRRGGBB) in the machine's byte order.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    // Cairo's ARGB32 is premultiplied, so a PNG with transparency would come back with darkened
    // colours; the mask keeps only red, green and blue.
    for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(row[x] & 0xFFFFFF);
  }
  return picture;
}

bool write_png_pixels(const PngPixels& picture, const std::string& path) {
  // A picture with no pixels, or whose list does not hold exactly width times height words, is
  // refused before cairo sees it.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
    return false;
  }
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
  cairo_surface_flush(surface.get());
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get()));
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) {
      row[x] = picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                              static_cast<std::size_t>(x)];
    }
  }
  // Tells cairo its memory was changed directly, before it encodes the surface.
  cairo_surface_mark_dirty(surface.get());
  return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace quarn::testing
