#include "core/renderer/svg/element/glyph_frame_work.h"

#include "core/renderer/svg/element/layout/glyph_frames.h"
#include "core/svg/id_pattern.h"
#include "core/svg/raster/drawing.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace quarn::element {
namespace {

// Frame i of a set is a bar i + 1 units wide; the frames in `empty` draw nothing.
std::string bar_set(std::string_view prefix, int count, int top, const std::set<int>& empty = {}) {
  std::string groups;
  for (int i = 0; i < count; ++i) {
    const std::string bar = empty.contains(i) ? "" : fmt::format(R"(<rect y="{}" width="{}" height="4"/>)", top, i + 1);
    groups += fmt::format(R"(<g id="{}_{}">{}</g>)", prefix, i, bar);
  }
  return groups;
}

std::string face(const std::string& groups) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="10">)" + groups + "</svg>";
}

using namespace std::chrono_literals;

// How long the threads may take to come to rest on a loaded machine.
constexpr auto patience = 120s;

// The drawing is 100 x 10 units: a box of 200 x 20 pixels draws two pixels a unit.
constexpr raster::PixelSize box{200, 20};

// Draws the work on `threads` threads and closes the handover when all are done.
void draw_on_threads(GlyphFrameWork& work, FrameHandover& handover, unsigned threads) {
  {
    std::vector<std::jthread> drawing;
    for (unsigned i = 0; i < threads; ++i) drawing.emplace_back([&] { work.draw(handover); });
  }
  handover.close();
}

// Takes every frame of the set in order while the threads draw, as a glyph set's
// builder does.
std::vector<Result<raster::TrimmedRaster>> take_set(FrameHandover& handover, std::string_view prefix, int count) {
  std::vector<Result<raster::TrimmedRaster>> frames;
  for (int i = 0; i < count; ++i) {
    std::optional<Result<raster::TrimmedRaster>> frame = handover.take(svg::frame_id(prefix, i));
    if (!frame) ADD_FAILURE() << "frame " << i << " of " << prefix << " was not handed over";
    if (frame) frames.push_back(std::move(*frame));
  }
  return frames;
}

TEST(GlyphFrameWorkTest, HandsOverWhatDrawingEachSetAloneDraws) {
  const std::string text = face(bar_set("bar", 60, 0) + bar_set("tick", 7, 5, {4}));
  const Result<raster::Drawing> drawing = raster::parse_drawing(text);
  ASSERT_TRUE(drawing.ok()) << drawing.error().message;
  const GlyphFrames bars = rasterize_glyph_frames(text, *drawing, "bar", 2);
  ASSERT_TRUE(bars.ok()) << bars.error().message;

  for (const unsigned threads : {1u, 4u}) {
    const std::vector<std::string> prefixes = {"bar", "tick"};
    GlyphFrameWork work(text, prefixes, box);
    EXPECT_EQ(work.frame_ids().size(), 67u);
    EXPECT_EQ(work.frame_ids().front(), "bar_0");
    EXPECT_EQ(work.frame_ids().back(), "tick_6");
    FrameHandover handover;
    std::vector<Result<raster::TrimmedRaster>> taken_bars;
    std::vector<Result<raster::TrimmedRaster>> taken_ticks;
    {
      const std::jthread drawing_threads([&] { draw_on_threads(work, handover, threads); });
      taken_bars = take_set(handover, "bar", 60);
      taken_ticks = take_set(handover, "tick", 7);
    }
    ASSERT_EQ(taken_bars.size(), bars->size());
    for (std::size_t i = 0; i < bars->size(); ++i) {
      ASSERT_TRUE(taken_bars[i].ok()) << taken_bars[i].error().message;
      const raster::TrimmedRaster& alone = (*bars)[i];
      EXPECT_TRUE(std::ranges::equal(taken_bars[i]->pixmap.rgba(), alone.pixmap.rgba())) << threads << " " << i;
      EXPECT_EQ(taken_bars[i]->pixmap.width(), alone.pixmap.width());
      EXPECT_EQ(taken_bars[i]->origin, alone.origin);
      EXPECT_EQ(taken_bars[i]->visible_rect, alone.visible_rect);
    }
    // A frame that fails is handed over as it failed.
    ASSERT_EQ(taken_ticks.size(), 7u);
    ASSERT_FALSE(taken_ticks[4].ok());
    EXPECT_EQ(taken_ticks[4].error().message, "Element 'tick_4' has no visible area");
    EXPECT_TRUE(taken_ticks[5].ok());
  }
}

TEST(GlyphFrameWorkTest, LeavesOutASetItCannotCountAndEndsOnAFaceItCannotParse) {
  const std::string text = face(bar_set("bar", 2, 0) + bar_set("gap", 1, 0) + R"(<g id="gap_2"/>)");
  const std::vector<std::string> prefixes = {"missing", "gap", "bar"};
  GlyphFrameWork work(text, prefixes, box);
  EXPECT_EQ(work.frame_ids(), (std::vector<std::string>{"bar_0", "bar_1"}));

  GlyphFrameWork broken("<svg", prefixes, box);
  FrameHandover handover;
  draw_on_threads(broken, handover, 2);
  EXPECT_EQ(handover.take("bar_0"), std::nullopt);
}

TEST(GlyphFrameWorkTest, ThreadsWaitForTheTakerAndEndWhenItAbandons) {
  const int count = static_cast<int>(GlyphFrameWork::frames_ahead) + 30;
  const std::string text = face(bar_set("bar", count, 0));
  const std::vector<std::string> prefixes = {"bar"};
  GlyphFrameWork work(text, prefixes, box);
  FrameHandover handover;
  {
    // Without a taker the threads would wait for good after frames_ahead frames.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 3; ++i) threads.emplace_back([&] { work.draw(handover); });
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(handover.take(svg::frame_id("bar", i)).has_value()) << i;
    handover.abandon();
  }
  EXPECT_EQ(handover.take(svg::frame_id("bar", 5)), std::nullopt);
}

TEST(GlyphFrameWorkTest, AThreadStopsAfterTheFrameInHandOnceTheTakerAbandons) {
  const std::string text = face(bar_set("bar", static_cast<int>(GlyphFrameWork::frames_ahead) + 30, 0));
  const std::vector<std::string> prefixes = {"bar"};
  GlyphFrameWork work(text, prefixes, box);
  FrameHandover handover;
  handover.abandon();
  work.draw(handover);
  EXPECT_EQ(work.frames_begun(), 1u) << "frames are drawn for a taker that is gone";
}

TEST(GlyphFrameWorkTest, TheThreadsRestFramesAheadOfTheTakenOnesUntilOneIsTaken) {
  constexpr std::size_t ahead = GlyphFrameWork::frames_ahead;
  constexpr std::size_t threads = 3;
  const std::string text = face(bar_set("bar", static_cast<int>(ahead) + 30, 0));
  const std::vector<std::string> prefixes = {"bar"};
  GlyphFrameWork work(text, prefixes, box);
  FrameHandover handover;
  // At rest every thread waits for the taker; or the threads drew every frame and the
  // handover is closed, which the assertions below then catch.
  const auto at_rest = [](const FrameHandover::State& state) {
    return state.closed || state.blocked_makers == threads;
  };
  FrameHandover::State first;
  FrameHandover::State second;
  {
    const std::jthread drawing([&] { draw_on_threads(work, handover, threads); });
    first = handover.wait_for_state(at_rest, patience);
    // Each frame taken lets the threads draw one more.
    const std::optional<Result<raster::TrimmedRaster>> taken = handover.take("bar_0");
    second = handover.wait_for_state(at_rest, patience);
    handover.abandon();  // the threads end
    EXPECT_TRUE(taken.has_value());
  }
  EXPECT_EQ(first.held, ahead);
  EXPECT_EQ(first.blocked_makers, threads);
  EXPECT_EQ(second.held, ahead);
  EXPECT_EQ(second.taken, 1u);
  EXPECT_EQ(second.blocked_makers, threads);
}

}  // namespace
}  // namespace quarn::element
