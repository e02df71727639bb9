/*
 * Reads a rectangle of the root window of DISPLAY over a fresh connection with XGetImage and turns
 * it into 0xRRGGBB words, and compares such lists channel by channel. Each failure to connect or
 * to read gives an empty list, which screen_pixel turns into 0xFFFFFFFF, a value no masked pixel
 * can take.
 */
#include "tests/platform/support/screen.h"

#include "platform/x11_display.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace quarn::testing {

std::vector<std::uint32_t> screen_pixels(int x, int y, int width, int height) {
  std::unique_ptr<Display, int (*)(Display*)> display(platform::open_x11_display(), XCloseDisplay);
  if (!display) return {};
  XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // The mask keeps the low 24 bits of the server's pixel value, dropping any byte above them.
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, column, row)) & 0xFFFFFF);
    }
  }
  XDestroyImage(image);
  return pixels;
}

std::uint32_t screen_pixel(int x, int y) {
  std::vector<std::uint32_t> pixels = screen_pixels(x, y, 1, 1);
  return pixels.empty() ? 0xFFFFFFFF : pixels[0];
}

bool near_colour(std::uint32_t actual, std::uint32_t expected, int tolerance) {
  // Checks blue, green and red in turn: 0x102030 against 0x112232 differs by 1, 2 and 2, so it is
  // near with tolerance 2, while 0x33 for blue would differ by 3 and fail.
  for (int shift : {0, 8, 16}) {
    if (std::abs(int((actual >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > tolerance) return false;
  }
  return true;
}

std::size_t differing_pixels(const std::vector<std::uint32_t>& actual, const std::vector<std::uint32_t>& expected,
                             int tolerance) {
  const std::size_t common = std::min(actual.size(), expected.size());
  // Lengths 5 and 3 start the count at 2 before the 3 shared positions are compared.
  std::size_t count = std::max(actual.size(), expected.size()) - common;
  for (std::size_t i = 0; i < common; ++i) count += !near_colour(actual[i], expected[i], tolerance);
  return count;
}

}  // namespace quarn::testing
