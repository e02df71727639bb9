// Frames drawn again only where they changed, compared pixel for pixel with whole
// frames of the same times: the built-in face while the plates turn, and a face of its
// own colour with a turning hand, dimmed.

#include "assets/builtin_face.h"
#include "core/renderer/svg/element/element_renderer.h"
#include "tests/core/renderer/svg/offscreen/renderer_harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

namespace quarn::testing {
namespace {

using namespace std::chrono_literals;

// The element renderers of the program, their glyph fades reading `clock`.
ElementRendererFactory renderers_on(const ManualClock& clock) {
  return {[fade_clock = clock.clock()](const ClockElement& element) {
            return element::make_element_renderer(element, fade_clock);
          },
          [] { return element::make_badge_renderer(); }};
}

// How many pixels of two frames differ, and where the first does.
std::string differences(const gpu::Image& a, const gpu::Image& b) {
  if (a.width != b.width || a.height != b.height) return "frames of different sizes";
  std::size_t count = 0;
  std::string first;
  for (std::uint32_t y = 0; y < a.height; ++y) {
    for (std::uint32_t x = 0; x < a.width; ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      if (count++ == 0) first = fmt::format(" first at ({}, {})", x, y);
    }
  }
  return count == 0 ? "" : fmt::format("{} pixels differ,{}", count, first);
}

// Renders `time` as the renderer would draw it after the frame before, then the whole
// window at the same time and instant, and compares the two. Answers what the first
// drew again.
Redraw expect_partial_equals_whole(OffscreenRenderer& offscreen, const ClockTime& time) {
  SvgRenderer& renderer = *offscreen.renderer;
  renderer.render(time);
  const Redraw partial = renderer.last_redraw();
  const gpu::Image drawn = read_frame(offscreen);
  renderer.draw_whole_next_frame();
  renderer.render(time);
  EXPECT_TRUE(renderer.last_redraw().whole_window);
  EXPECT_EQ(differences(drawn, read_frame(offscreen)), "")
      << fmt::format("at {:02}:{:02}:{:02}.{:03}", time.hour, time.minute, time.second, time.millisecond);
  return partial;
}

std::uint64_t area(const Redraw& redraw) {
  std::uint64_t total = 0;
  for (const element::WindowRect& rect : redraw.rects) total += std::uint64_t{rect.width} * rect.height;
  return total;
}

TEST(PartialRedraw, TheBuiltInFaceWhilePlatesTurnEqualsWholeFrames) {
  constexpr std::uint32_t width = 960;
  constexpr std::uint32_t height = 540;
  ManualClock clock;
  auto offscreen = ready_renderer(builtin_face_text(), width, height, clock, test_settings(), renderers_on(clock));
  ASSERT_TRUE(offscreen);
  SvgRenderer& renderer = *offscreen->renderer;
  ASSERT_TRUE(settle(renderer, {10, 8, 59, 900}, clock));

  // The minute and the seconds turn, then the seconds alone.
  std::vector<ClockTime> times;
  for (std::uint32_t ms = 5; ms < 300; ms += 16) times.push_back({10, 9, 0, ms});
  times.push_back({10, 9, 0, 700});
  for (std::uint32_t ms = 5; ms < 300; ms += 16) times.push_back({10, 9, 1, ms});
  std::size_t partial_frames = 0;
  for (const ClockTime& time : times) {
    clock.advance(16ms);
    const Redraw redraw = expect_partial_equals_whole(*offscreen, time);
    if (!redraw.whole_window) ++partial_frames;
    // While only the seconds turn, a frame draws a small part of the window again.
    if (time.second == 1) EXPECT_LT(area(redraw), std::uint64_t{width} * height / 10) << time.millisecond;
  }
  EXPECT_EQ(partial_frames, times.size());

  // A frame like the last draws nothing again and shows the same picture.
  const gpu::Image before = read_frame(*offscreen);
  renderer.render({10, 9, 1, 900});
  renderer.render({10, 9, 1, 950});
  EXPECT_TRUE(renderer.last_redraw().nothing());
  EXPECT_EQ(differences(before, read_frame(*offscreen)), "");
}

// A face of 100 x 100 units on a coloured background: a square and a hand turning by
// the second, so every second the whole window is drawn again without a clear.
constexpr std::string_view hand_face = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<metadata><vantrel>
<option name="backgroundcolor" value="#336699"/>
<rotate id="hand" value="$second * 6"/>
</vantrel></metadata>
<rect x="10" y="10" width="80" height="80" fill="#80c040" fill-opacity="0.7"/>
<g id="hand"><rect x="48" y="20" width="4" height="30" fill="#ffffff"/></g>
</svg>
)";

TEST(PartialRedraw, AColouredBackgroundDimmedEqualsWholeFrames) {
  ManualClock clock;
  auto offscreen = ready_renderer(hand_face, 400, 300, clock);
  ASSERT_TRUE(offscreen);
  SvgRenderer& renderer = *offscreen->renderer;
  ASSERT_TRUE(settle(renderer, {10, 0, 0, 0}, clock));
  for (const float brightness : {0.4f, 1.0f}) {
    renderer.set_brightness(brightness);
    renderer.render({10, 0, 1, 0});
    EXPECT_TRUE(renderer.last_redraw().whole_window) << "another brightness draws the whole window";
    for (std::uint32_t second = 2; second < 5; ++second) {
      clock.advance(1s);
      const Redraw redraw = expect_partial_equals_whole(*offscreen, {10, 0, second, 0});
      EXPECT_FALSE(redraw.whole_window);
      EXPECT_EQ(redraw.rects, (std::vector<element::WindowRect>{{0, 0, 400, 300}})) << "the hand may reach anywhere";
    }
  }
}

}  // namespace
}  // namespace quarn::testing
