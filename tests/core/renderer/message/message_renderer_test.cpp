/*
 * Tests MessageRenderer, which owns a surface, draws the message and its logo into a pixel buffer
 * on resize, and copies that buffer to the surface on render and show_again. FakeSurface, built on
 * MemorySurface, counts resizes and presents and records the last presented pixels. It can also be
 * told to refuse large sizes or to fail every present. make_renderer hands the fake to the
 * renderer but keeps a raw pointer and the counts outside it, so tests can inspect both
 * afterwards. Problems that arise after construction are expected as warnings on
 * message_log_target.
 */
#include "core/renderer/message/message_renderer.h"

#include "assets/message_logo.h"
#include "base/log.h"
#include "base/log_capture.h"
#include "core/renderer/message/log_target.h"
#include "tests/core/renderer/message/memory_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarn {
namespace {

// A surface in memory that counts what is asked of it.
class FakeSurface final : public testing::MemorySurface {
 public:
  // Lives in Made, outside the surface, so tests can still read it after the renderer has taken
  // ownership of the surface.
  struct Counts {
    int resizes = 0;
    int presents = 0;
    std::vector<std::uint32_t> presented;
  };
  // largest_side bounds both dimensions. present_fails makes every present return an error.
  FakeSurface(Counts& counts, std::uint32_t largest_side, bool present_fails)
      : counts_(counts), largest_side_(largest_side), present_fails_(present_fails) {}

  Status resize(std::uint32_t width, std::uint32_t height) override {
    // A size is refused before it is counted, so resizes counts only the sizes that were accepted.
    if (width > largest_side_ || height > largest_side_) return fail("{}x{} is too large", width, height);
    ++counts_.resizes;
    return MemorySurface::resize(width, height);
  }
  Status present() override {
    // Counted even when the present fails, so presents records attempts.
    ++counts_.presents;
    if (present_fails_) return fail("the window is gone");
    const std::span<const std::uint32_t> pixels = buffer();
    // Copies the whole buffer so a test can compare it later with the renderer's own pixels.
    counts_.presented.assign(pixels.begin(), pixels.end());
    return {};
  }

 private:
  Counts& counts_;
  std::uint32_t largest_side_;
  bool present_fails_;
};

struct Made {
  FakeSurface::Counts counts;
  // Taken before the unique_ptr is moved into the renderer. It stays valid only while the renderer
  // lives.
  FakeSurface* surface = nullptr;  // owned by the renderer
  std::unique_ptr<MessageRenderer> renderer;
};

// The defaults give the real message and logo, a surface limit that no test size reaches, and
// presents that succeed.
std::unique_ptr<Made> make_renderer(MessageTexts texts = no_gpu_message(), std::string_view logo = message_logo_png(),
                                    std::uint32_t largest_side = 100000, bool present_fails = false) {
  auto made = std::make_unique<Made>();
  auto surface = std::make_unique<FakeSurface>(made->counts, largest_side, present_fails);
  made->surface = surface.get();
  made->renderer = std::make_unique<MessageRenderer>(std::move(surface), std::move(texts), logo);
  return made;
}

std::uint32_t pixel(const MessageRenderer& renderer, std::uint32_t x, std::uint32_t y) {
  // Row-major index: y rows of width pixels, plus x.
  return renderer.pixels().at(std::size_t{y} * renderer.size().width + x);
}

// Light means each channel of the 0xRRGGBB value is above 0x80, so the black background and dark
// edges do not count.
bool is_light(std::uint32_t rgb) { return (rgb >> 16 & 0xFF) > 0x80 && (rgb >> 8 & 0xFF) > 0x80 && (rgb & 0xFF) > 0x80; }

// The leftmost and rightmost columns holding a light pixel in rows [top, bottom).
std::pair<int, int> light_columns(const MessageRenderer& renderer, std::uint32_t top, std::uint32_t bottom) {
  // A value of -1 on either side means no light pixel was found in those rows.
  int left = -1;
  int right = -1;
  for (std::uint32_t y = top; y < bottom; ++y) {
    for (std::uint32_t x = 0; x < renderer.size().width; ++x) {
      if (!is_light(pixel(renderer, x, y))) continue;
      if (left < 0 || static_cast<int>(x) < left) left = static_cast<int>(x);
      right = std::max(right, static_cast<int>(x));
    }
  }
  return {left, right};
}

std::vector<std::string> warnings(const log::LogCapture& capture) {
  std::vector<std::string> messages;
  for (const log::Record& record : capture.records(message_log_target, log::Level::warn)) {
    messages.push_back(record.message);
  }
  return messages;
}

TEST(MessageRenderer, DrawsTheLogoAndTheTextOnBlack) {
  log::LogCapture capture;
  auto made = make_renderer();
  MessageRenderer& renderer = *made->renderer;
  // Nothing is drawn until the first resize gives the renderer a size.
  EXPECT_TRUE(renderer.pixels().empty());
  renderer.resize(300, 200);
  ASSERT_EQ(renderer.pixels().size(), 300u * 200u);
  EXPECT_EQ(pixel(renderer, 0, 0), 0u);
  EXPECT_EQ(pixel(renderer, 299, 199), 0u);
  // The logo: 40 x 40 at (130, 60), a disc whose corners stay black.
  EXPECT_NE(pixel(renderer, 150, 80), 0u);
  // The logo's top-left corner at (130, 60) lies outside the disc, so it stays black.
  EXPECT_EQ(pixel(renderer, 130, 60), 0u);
  EXPECT_EQ(pixel(renderer, 150, 58), 0u);
  EXPECT_EQ(pixel(renderer, 150, 101), 0u);
  // The title's letters stand on its baseline, 126.4, in light grey.
  EXPECT_GE(light_columns(renderer, 115, 127).first, 0);
  EXPECT_TRUE(capture.records(message_log_target, log::Level::warn).empty());
}

TEST(MessageRenderer, ShrinksAWideTitleAboutItsCentreOnly) {
  auto made = make_renderer();
  made->renderer->resize(300, 200);
  const auto [left, right] = light_columns(*made->renderer, 100, 200);
  ASSERT_GE(left, 0);
  // 90 % of 300 is 270, which leaves 15 pixels on each side. The bound of 14 allows one pixel of
  // antialiasing.
  EXPECT_GE(left, 14) << "the text takes at most 90 % of the width";
  EXPECT_LE(right, 285);
  // left + right equals 300 when the text is centred on 150. The 6 allows a few pixels of slack.
  EXPECT_LE(std::abs((left + right) - 300), 6) << "centred";
  // Column 131 is just inside the 40-wide logo that starts at 130, so the logo was not shrunk
  // along with the text.
  EXPECT_NE(pixel(*made->renderer, 131, 80), 0u) << "the logo keeps its size";
}

TEST(MessageRenderer, ShowsMarkupCharactersLiterally) {
  log::LogCapture capture;
  // The texts are full of characters that are markup in SVG. Having no warning means the generated
  // SVG still parsed.
  auto made = make_renderer(MessageTexts{"<b> & </b>", {"1 < 2 > 0 &amp;"}});
  made->renderer->resize(640, 480);
  EXPECT_TRUE(capture.records(message_log_target, log::Level::warn).empty());
  EXPECT_GE(light_columns(*made->renderer, 260, 330).first, 0) << "the title is drawn";
}

TEST(MessageRenderer, TheSameSizeOrASizeOfZeroRedrawsNothing) {
  auto made = make_renderer();
  MessageRenderer& renderer = *made->renderer;
  renderer.resize(320, 240);
  const std::uint32_t* picture = renderer.pixels().data();
  // The same size, or any size with a zero side, must keep the existing buffer, which is checked
  // through its data pointer.
  for (auto [width, height] : {std::pair{320u, 240u}, {0u, 0u}, {0u, 240u}, {320u, 0u}}) {
    renderer.resize(width, height);
    EXPECT_EQ(renderer.pixels().data(), picture) << width << "x" << height;
    EXPECT_EQ(renderer.size(), (WindowSize{320, 240}));
  }
  // Only the first 320x240 reached the surface.
  EXPECT_EQ(made->counts.resizes, 1);
  renderer.resize(321, 240);
  EXPECT_EQ(renderer.pixels().size(), 321u * 240u);
  EXPECT_EQ(made->counts.resizes, 2);
}

TEST(MessageRenderer, RenderCopiesThePictureAndPresentsIt) {
  auto made = make_renderer();
  MessageRenderer& renderer = *made->renderer;
  // Before any resize there is no picture, so nothing is presented.
  renderer.render(ClockTime{});
  EXPECT_EQ(made->counts.presents, 0) << "nothing to show before the first drawing";
  renderer.resize(200, 100);
  renderer.render(ClockTime{12, 0, 0, 0});
  EXPECT_EQ(made->counts.presents, 1);
  EXPECT_EQ(made->counts.presented, renderer.pixels());
  // The message never asks to be woken again.
  EXPECT_EQ(renderer.next_wake(), std::nullopt);
  // Brightness is accepted, but the presented pixels stay equal to the drawn picture.
  renderer.set_brightness(0.1f);
  renderer.render(ClockTime{});
  EXPECT_EQ(made->counts.presented, renderer.pixels()) << "never dimmed";
}

TEST(MessageRenderer, ShowingAgainCopiesThePictureAgain) {
  auto made = make_renderer();
  MessageRenderer& renderer = *made->renderer;
  renderer.show_again();
  EXPECT_EQ(made->counts.presents, 0) << "nothing to show before the first drawing";
  renderer.resize(200, 100);
  renderer.render(ClockTime{});
  // Clearing the surface's buffer simulates a lost picture, so show_again has to present the
  // renderer's pixels again.
  std::ranges::fill(made->surface->buffer(), 0u);  // the window lost its picture
  renderer.show_again();
  // One present comes from render and one from show_again.
  EXPECT_EQ(made->counts.presents, 2);
  EXPECT_EQ(made->counts.presented, renderer.pixels());
}

TEST(MessageRenderer, ProblemsAfterCreationAreWarnings) {
  log::LogCapture capture;
  // The logo is not a PNG, the surface limit is 1000, and presents fail. Each problem should give
  // exactly one warning while drawing goes on.
  auto made = make_renderer(no_gpu_message(), "not a PNG", 1000, true);
  MessageRenderer& renderer = *made->renderer;
  renderer.resize(300, 200);
  EXPECT_EQ(pixel(renderer, 150, 80), 0u) << "no logo";
  EXPECT_GE(light_columns(renderer, 100, 200).first, 0) << "the text is still drawn";
  renderer.resize(2000, 200);
  // A refused resize keeps the previous size and picture.
  EXPECT_EQ(renderer.size(), (WindowSize{300, 200}));
  renderer.render(ClockTime{});
  EXPECT_EQ(warnings(capture), (std::vector<std::string>{
                                   "Could not decode the logo: out of memory",
                                   "Could not resize the message surface: 2000x200 is too large",
                                   "Could not show the message: the window is gone",
                               }));
}

TEST(MessageRenderer, APictureTooLargeToDrawShowsNothing) {
  auto made = make_renderer();
  // 40000x10 is accepted as a size but is too large to draw, so the buffer stays empty and render
  // presents nothing.
  made->renderer->resize(40000, 10);
  EXPECT_EQ(made->renderer->size(), (WindowSize{40000, 10}));
  EXPECT_TRUE(made->renderer->pixels().empty());
  made->renderer->render(ClockTime{});
  EXPECT_EQ(made->counts.presents, 0);
}

}  // namespace
}  // namespace quarn
