/*
 * Checks that rasterizing from several threads at once gives the same pictures as one thread. draw
 * makes four pictures from one text: the whole drawing fitted to 120 by 120, one element drawn in
 * place, and two elements drawn trimmed at a factor of 1.5. Every round in every thread is
 * compared against a first run made before any thread starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/svg/raster/rasterize.h"
#include "tests/core/svg/raster/raster_test_support.h"

namespace quarn::raster {
namespace {

using testing::parsed;
using testing::svg;

struct Pictures {
  Pixmap whole;
  Pixmap hand;
  TrimmedRaster label;
  TrimmedRaster frame;
};

Pictures draw(const std::string& text) {
  Result<Pixmap> whole = rasterize_fit(text, 120, 120);
  EXPECT_TRUE(whole.ok()) << whole.error().message;
  // The element calls take a parsed Drawing, while rasterize_fit takes the text itself.
  const Drawing drawing = parsed(text);
  Result<Pixmap> hand = rasterize_element_in_place(drawing, "hand", 120, 120);
  EXPECT_TRUE(hand.ok()) << hand.error().message;
  Result<TrimmedRaster> label = rasterize_element_trimmed(drawing, "label", 1.5f);
  EXPECT_TRUE(label.ok()) << label.error().message;
  Result<TrimmedRaster> frame = rasterize_element_trimmed(drawing, "frame_1", 1.5f);
  EXPECT_TRUE(frame.ok()) << frame.error().message;
  return {std::move(whole).value(), std::move(hand).value(), std::move(label).value(), std::move(frame).value()};
}

TEST(RasterizeThreadsTest, ThreadsDrawingAtOnceGetWhatOneThreadGets) {
  const std::string text = svg(
      "<metadata><rotate id='hand'/></metadata>"
      "<circle cx='50' cy='50' r='45' fill='none' stroke='gray' stroke-width='3'/>"
      "<g transform='translate(50 50)'><g id='hand' transform='rotate(33)'>"
      "<rect x='-2' y='-40' width='4' height='40' fill='black'/></g></g>"
      "<g id='label'><text x='30' y='80' font-family='sans-serif' font-size='12'>Quarn</text></g>"
      "<g id='frame_1' transform='translate(400 1200)'><rect width='20' height='30' opacity='0.6'/>"
      "<text y='20' font-family='serif'>1</text></g>");
  const Pictures expected = draw(text);

  constexpr int thread_count = 6;
  constexpr int rounds = 5;
  // Each thread counts into its own slot, so no two threads write the same integer. The slots are
  // read only after every thread has been joined.
  std::vector<int> mismatches(thread_count, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < thread_count; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < rounds; ++round) {
        const Pictures pictures = draw(text);
        // The label is compared by its pixmap and visible rectangle, the frame by its pixmap
        // alone.
        const bool same = pictures.whole == expected.whole && pictures.hand == expected.hand &&
                          pictures.label.pixmap == expected.label.pixmap &&
                          pictures.label.visible_rect == expected.label.visible_rect &&
                          pictures.frame.pixmap == expected.frame.pixmap;
        if (!same) ++mismatches[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches, std::vector<int>(thread_count, 0));
}

}  // namespace
}  // namespace quarn::raster
