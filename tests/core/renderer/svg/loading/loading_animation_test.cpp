/*
 * Checks the timing of the loading animation: the easing curve, the angle the rings reach at a
 * given elapsed time, and the 16 ms frame spacing. It also checks the logo text, whose two
 * placeholders are filled with that angle and its negative as rotations about the canvas centre.
 * Angles are compared as the logo prints them, to one decimal place.
 */
#include "core/renderer/svg/loading/loading_animation.h"

#include "assets/loading_logo.h"

#include <gtest/gtest.h>
#include <fmt/format.h>

namespace quarn::loading {
namespace {

using namespace std::chrono_literals;

// The two angles as the logo prints them.
std::string angles(float angle) { return logo_text("{MIDDLE} {OUTER}", angle); }

TEST(LoadingAnimationTest, TheEasingTurnsSlowlyAtBothEndsAndIsSymmetric) {
  struct Case {
    float p;
    std::string printed;
  };
  // The curve is symmetric: 0.75 gives 326.6, which is 360 minus the 33.4 of 0.25, and the
  // midpoint gives exactly half a turn.
  for (const Case& c : {Case{0.0F, "0.0 -0.0"}, Case{0.25F, "33.4 -33.4"}, Case{0.5F, "180.0 -180.0"},
                        Case{0.75F, "326.6 -326.6"}, Case{1.0F, "360.0 -360.0"}}) {
    EXPECT_EQ(angles(360.0F * ease_in_out(c.p)), c.printed) << "p = " << c.p;
  }
}

TEST(LoadingAnimationTest, TheRingsRestThenTurnOnceEveryTwoPointTwoSeconds) {
  struct Case {
    std::chrono::nanoseconds elapsed;
    std::string printed;
  };
  // The first 300 ms are at rest. After that a turn lasts 2200 ms, so 550 ms in is p = 0.25 (33.4)
  // and 1100 ms in is p = 0.5 (180). A full turn prints as 0.0, and the next turn repeats without
  // another rest.
  for (const Case& c : {Case{0ms, "0.0 -0.0"}, Case{299ms, "0.0 -0.0"}, Case{300ms, "0.0 -0.0"},
                        Case{300ms + 550ms, "33.4 -33.4"}, Case{300ms + 1100ms, "180.0 -180.0"},
                        Case{300ms + 1650ms, "326.6 -326.6"}, Case{300ms + 2200ms, "0.0 -0.0"},
                        Case{300ms + 2200ms + 1100ms, "180.0 -180.0"}}) {
    EXPECT_EQ(angles(ring_angle(c.elapsed)), c.printed) << c.elapsed.count() << " ns";
  }
}

TEST(LoadingAnimationTest, AFrameIsDueFirstAndThenEverySixteenMilliseconds) {
  const Instant start{};
  // With no frame drawn yet a frame is due at once.
  EXPECT_TRUE(frame_due(std::nullopt, start));
  EXPECT_FALSE(frame_due(start, start + 15ms));
  // 15999 us is still short of 16 ms, so the boundary lies exactly at 16 ms.
  EXPECT_FALSE(frame_due(start, start + 15999us));
  EXPECT_TRUE(frame_due(start, start + 16ms));
}

TEST(LoadingLogoTest, HoldsEachPlaceholderOnceInARotationAboutTheCanvasCentre) {
  const std::string_view logo = loading_logo_text();
  // The viewBox is 1300 square, and 650 650 is its centre.
  EXPECT_NE(logo.find("viewBox=\"0 0 1300 1300\""), std::string_view::npos);
  for (std::string_view placeholder : {"{MIDDLE}", "{OUTER}"}) {
    const std::size_t at = logo.find(placeholder);
    // Each placeholder must sit right after "rotate(", which is 7 characters, followed by the
    // centre, and must appear only once.
    EXPECT_EQ(logo.find(fmt::format("rotate({} 650 650)", placeholder)), at - 7) << placeholder;
    EXPECT_EQ(logo.find(placeholder, at + 1), std::string_view::npos) << placeholder;
  }
  EXPECT_LT(logo.find("{MIDDLE}"), logo.find("{OUTER}"));
  const std::string filled = logo_text(logo, 12.5F);
  EXPECT_NE(filled.find("rotate(12.5 650 650)"), std::string::npos);
  EXPECT_NE(filled.find("rotate(-12.5 650 650)"), std::string::npos);
}

}  // namespace
}  // namespace quarn::loading
