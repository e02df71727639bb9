/*
 * Tests Pixmap, a buffer of RGBA bytes, and PixmapCanvas, which lets cairo draw and turns the
 * result into a Pixmap through finish. The bytes come out premultiplied, converted from cairo's
 * native-endian ARGB words by argb_words_to_rgba.
 */
#include "core/svg/raster/pixmap.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/svg/raster/pixmap_canvas.h"

namespace quarn::raster {
namespace {

TEST(PixmapTest, IsTransparentWhenMade) {
  const std::optional<Pixmap> pixmap = Pixmap::make(3, 2);
  ASSERT_TRUE(pixmap);
  EXPECT_EQ(pixmap->width(), 3u);
  EXPECT_EQ(pixmap->height(), 2u);
  // Four bytes per pixel: 3 x 2 x 4 = 24.
  EXPECT_EQ(pixmap->rgba().size(), 24u);
  for (const std::uint8_t byte : pixmap->rgba()) EXPECT_EQ(byte, 0);
}

TEST(PixmapTest, RefusesSizesTheRasterLibraryCannotDraw) {
  struct Size {
    std::uint32_t width;
    std::uint32_t height;
  };
  // make refuses a zero side, a side of 32768 or more, and byte counts of 2^31 or more. For
  // example, 32767 x 16385 x 4 = 2147549180.
  for (const Size& size : std::to_array<Size>({{0, 10}, {10, 0}, {32768, 1}, {1, 32768},
                                               {32767, 16385} /* 2^31 bytes and more */, {40000, 40000}})) {
    EXPECT_FALSE(Pixmap::make(size.width, size.height)) << size.width << " x " << size.height;
  }
  for (const Size& size : std::to_array<Size>({{1, 1}, {32767, 1}, {1, 32767}})) {
    EXPECT_TRUE(Pixmap::make(size.width, size.height)) << size.width << " x " << size.height;
  }
}

TEST(PixmapCanvasTest, TurnsNativeArgbWordsIntoRgbaBytes) {
  std::array<std::uint8_t, 8> pixels;
  // The words are copied in native byte order, so 0x80402010 is alpha 0x80 with red, green and
  // blue 0x40, 0x20, 0x10. It comes out as 40 20 10 80.
  const std::uint32_t words[2] = {0x80402010, 0xFF00FF7F};
  std::memcpy(pixels.data(), words, sizeof words);
  argb_words_to_rgba(pixels);
  EXPECT_EQ(pixels, (std::array<std::uint8_t, 8>{0x40, 0x20, 0x10, 0x80, 0x00, 0xFF, 0x7F, 0xFF}));
}

TEST(PixmapCanvasTest, GivesWhatCairoDrewAsPremultipliedRgba) {
  std::optional<PixmapCanvas> canvas = PixmapCanvas::make(2, 1);
  ASSERT_TRUE(canvas);
  cairo_t* context = canvas->context();
  cairo_set_source_rgba(context, 1, 0.5, 0, 1);
  cairo_rectangle(context, 0, 0, 1, 1);
  cairo_fill(context);
  cairo_set_source_rgba(context, 0, 0, 1, 0.5);
  cairo_rectangle(context, 1, 0, 1, 1);
  cairo_fill(context);
  const Pixmap pixmap = std::move(*canvas).finish();
  const auto left = pixmap.pixel(0, 0);
  EXPECT_EQ(left[0], 255);
  EXPECT_NEAR(left[1], 128, 1);
  EXPECT_EQ(left[2], 0);
  EXPECT_EQ(left[3], 255);
  const auto right = pixmap.pixel(1, 0);
  EXPECT_EQ(right[0], 0);
  EXPECT_EQ(right[1], 0);
  EXPECT_NEAR(right[3], 128, 1);
  // Half-transparent blue stores blue equal to its alpha, about 128, not 255.
  EXPECT_EQ(right[2], right[3]);  // premultiplied: full blue at half coverage
}

}  // namespace
}  // namespace quarn::raster
