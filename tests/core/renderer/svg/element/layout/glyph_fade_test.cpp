/*
 * Tests GlyphFade, which tracks which frame of a glyph is showing and whether it is fading to
 * another. update takes the wanted frame and the current time. A change of frame starts a fade
 * from the current frame, and while it lasts update returns FadeStep values whose progress rises
 * from 0; otherwise it returns nullopt. The first update only sets the frame, and without a
 * duration a change switches at once.
 */
#include "core/renderer/svg/element/layout/glyph_fade.h"

#include <gtest/gtest.h>

namespace quarn::element {
namespace {

using std::chrono::milliseconds;

// An arbitrary starting instant; only differences from it matter.
const FadeInstant start{std::chrono::seconds(1000)};

TEST(GlyphFadeTest, TheFirstUpdateNeverFades) {
  GlyphFade fade(milliseconds(44));
  // There is no frame until the first update.
  EXPECT_FALSE(fade.frame());
  EXPECT_EQ(fade.update(3, start), std::nullopt);
  EXPECT_EQ(fade.frame(), 3u);
  EXPECT_FALSE(fade.fading());
}

TEST(GlyphFadeTest, AChangeFadesForTheDurationAndEndsAtTheFirstUpdateAfterIt) {
  GlyphFade fade(milliseconds(44));
  fade.update(3, start);
  // Asking for the same frame again does not start a fade.
  EXPECT_EQ(fade.update(3, start + milliseconds(16)), std::nullopt);

  const FadeInstant changed = start + milliseconds(32);
  // The first step of a fade has progress 0.
  EXPECT_EQ(fade.update(4, changed), (FadeStep{3, 4, 0.0f}));
  EXPECT_TRUE(fade.fading());
  EXPECT_EQ(fade.fading_from(), 3u);
  float last = 0;
  for (int step = 1; step <= 2; ++step) {
    const std::optional<FadeStep> running = fade.update(4, changed + milliseconds(16 * step));
    ASSERT_TRUE(running);
    EXPECT_EQ(running->from, 3u);
    EXPECT_EQ(running->to, 4u);
    // Each 16 ms step adds 16 / 44 of the fade.
    EXPECT_NEAR(running->progress - last, 16.0f / 44.0f, 1e-5f);  // about 0.36 a frame
    last = running->progress;
  }
  // 48 ms after the change: past the end, so the fade is over and frame 4 shows alone.
  EXPECT_EQ(fade.update(4, changed + milliseconds(48)), std::nullopt);
  EXPECT_FALSE(fade.fading());
  EXPECT_EQ(fade.frame(), 4u);
}

TEST(GlyphFadeTest, TheFadeEndsExactlyAtItsDuration) {
  GlyphFade fade(milliseconds(44));
  fade.update(3, start);
  fade.update(4, start);
  const std::optional<FadeStep> before = fade.update(4, start + milliseconds(43));
  ASSERT_TRUE(before);
  EXPECT_NEAR(before->progress, 43.0f / 44.0f, 1e-5f);
  // At exactly 44 ms the fade is already over, so its end is inclusive.
  EXPECT_EQ(fade.update(4, start + milliseconds(44)), std::nullopt);
}

TEST(GlyphFadeTest, AChangeDuringAFadeStartsANewOneFromItsTarget) {
  GlyphFade fade(milliseconds(44));
  fade.update(3, start);
  fade.update(4, start + milliseconds(10));
  // The new fade starts from 4, the previous target, not from 3 where the old fade began.
  EXPECT_EQ(fade.update(5, start + milliseconds(30)), (FadeStep{4, 5, 0.0f}));
  const std::optional<FadeStep> running = fade.update(5, start + milliseconds(52));
  ASSERT_TRUE(running);
  // 22 ms into the new 44 ms fade gives a progress of 0.5.
  EXPECT_NEAR(running->progress, 0.5f, 1e-5f);
}

TEST(GlyphFadeTest, WithoutADurationTheFrameSwitchesAtOnce) {
  GlyphFade fade(std::nullopt);
  fade.update(3, start);
  EXPECT_EQ(fade.update(4, start + milliseconds(16)), std::nullopt);
  EXPECT_FALSE(fade.fading());
  EXPECT_EQ(fade.frame(), 4u);
}

TEST(GlyphFadeTest, AZeroDurationShowsTheNewFrameAtOnce) {
  GlyphFade fade(milliseconds(0));
  fade.update(3, start);
  // A zero duration still reports one step, straight at progress 1.
  EXPECT_EQ(fade.update(4, start), (FadeStep{3, 4, 1.0f}));
  // The following update finds the fade already done.
  EXPECT_EQ(fade.update(4, start), std::nullopt);
}

TEST(GlyphFadeTest, StopDropsTheFadeAndKeepsTheFrame) {
  GlyphFade fade(milliseconds(44));
  fade.update(3, start);
  fade.update(4, start);
  fade.stop();
  EXPECT_FALSE(fade.fading());
  EXPECT_EQ(fade.frame(), 4u);
  // After stop, asking for the same frame brings no fade.
  EXPECT_EQ(fade.update(4, start + milliseconds(1)), std::nullopt);
}

}  // namespace
}  // namespace quarn::element
