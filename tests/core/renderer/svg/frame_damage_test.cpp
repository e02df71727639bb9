/*
 * Checks FrameDamage, which compares each frame's element pictures with the previous frame's and
 * yields a Redraw. The Redraw either covers the whole window or lists rectangles to draw. The
 * first frame, a resize, a change in the number of elements, or an explicit request each force the
 * whole window once. Otherwise each changed picture adds its old and new rectangles, which are
 * clipped to the window and merged where they overlap. clip_to_window and merge_overlapping are
 * also tested on their own, including at the extremes of the integer ranges.
 */
#include "core/renderer/svg/frame_damage.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarn {
namespace {

using element::ElementPicture;
using element::WindowRect;

constexpr std::uint32_t width = 100;
constexpr std::uint32_t height = 50;

// A picture at a rectangle whose state is set by its first value; two pictures compare equal when
// both rectangle and state match.
ElementPicture at(WindowRect rect, std::uint32_t state) { return {rect, {state, 0, 0, 0}}; }

// Damage after a first frame of `before`, for a second frame of `after`.
Redraw second_frame(const std::vector<ElementPicture>& before, const std::vector<ElementPicture>& after) {
  FrameDamage damage;
  damage.next_frame(before, width, height);
  return damage.next_frame(after, width, height);
}

TEST(FrameDamage, TheFirstFrameDrawsTheWholeWindow) {
  FrameDamage damage;
  EXPECT_EQ(damage.next_frame({}, width, height), (Redraw{true, {}}));
  // Drawing the same empty frame again at the same size needs nothing.
  EXPECT_TRUE(damage.next_frame({}, width, height).nothing());
}

TEST(FrameDamage, AChangedPictureDrawsWhereItWasAndWhereItIs) {
  const WindowRect a{10, 10, 5, 5};
  const WindowRect b{40, 20, 10, 10};
  const WindowRect c{60, 0, 4, 4};
  struct Case {
    const char* name;
    std::vector<ElementPicture> before, after;
    std::vector<WindowRect> expected;
  };
  const std::vector<Case> cases{
      {"unchanged", {at(a, 1), at(b, 2)}, {at(a, 1), at(b, 2)}, {}},
      {"another state", {at(a, 1), at(b, 2)}, {at(a, 1), at(b, 3)}, {b}},
      {"moved", {at(a, 1), at(c, 2)}, {at(a, 1), at(b, 2)}, {c, b}},
      {"drawn no more", {at(a, 1), at(b, 2)}, {at(a, 1), ElementPicture{}}, {b}},
      {"drawn anew", {ElementPicture{}, at(b, 2)}, {at(a, 1), at(b, 2)}, {a}},
      {"changing always", {at(a, 1), {b, {}, true}}, {at(a, 1), {b, {}, true}}, {b}},
      {"two changed", {at(a, 1), at(b, 2)}, {at(a, 2), at(b, 3)}, {a, b}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(second_frame(c.before, c.after), (Redraw{false, c.expected})) << c.name;
  }
}

TEST(FrameDamage, OverlappingRectanglesMergeAndEachLiesInTheWindow) {
  const WindowRect flap{10, 10, 20, 20};
  const WindowRect digit{15, 15, 5, 5};
  const WindowRect apart{50, 10, 5, 5};
  const Redraw overlapping = second_frame({at(flap, 1), at(digit, 1), at(apart, 1)},
                                          {at(flap, 2), at(digit, 2), at(apart, 2)});
  // digit lies wholly inside flap, so the two merge into flap, while apart stays on its own.
  EXPECT_EQ(overlapping.rects, (std::vector<WindowRect>{flap, apart}));

  const Redraw clipped = second_frame({at({-5, 40, 20, 20}, 1), at({200, 0, 5, 5}, 1)},
                                      {at({-5, 40, 20, 20}, 2), at({200, 0, 5, 5}, 2)});
  // {-5, 40, 20, 20} clipped to 100 x 50 keeps x 0 to 15 and y 40 to 50, so it becomes {0, 40, 15,
  // 10}. The rect at x = 200 is outside the window and is dropped.
  EXPECT_EQ(clipped.rects, (std::vector<WindowRect>{{0, 40, 15, 10}}));
}

TEST(FrameDamage, AResizeAnotherElementCountOrARequestDrawsTheWholeWindow) {
  const std::vector pictures{at({1, 1, 2, 2}, 1)};
  FrameDamage resized;
  resized.next_frame(pictures, width, height);
  EXPECT_TRUE(resized.next_frame(pictures, width + 1, height).whole_window);
  // The whole-window draw happens once per resize; the same size again needs nothing.
  EXPECT_TRUE(resized.next_frame(pictures, width + 1, height).nothing());

  FrameDamage recounted;
  recounted.next_frame(pictures, width, height);
  // Going from one picture to none forces the whole window even though no picture changed.
  EXPECT_TRUE(recounted.next_frame({}, width, height).whole_window);

  FrameDamage requested;
  requested.next_frame(pictures, width, height);
  requested.draw_whole_next_frame();
  // The request is used up by the frame that follows it.
  EXPECT_TRUE(requested.next_frame(pictures, width, height).whole_window);
  EXPECT_TRUE(requested.next_frame(pictures, width, height).nothing());
}

TEST(ClipToWindow, KeepsThePartInsideTheWindow) {
  struct Case {
    WindowRect rect;
    std::optional<WindowRect> expected;
  };
  for (const Case& c : {Case{{0, 0, 100, 50}, WindowRect{0, 0, 100, 50}},
                        Case{{-10, -10, 20, 20}, WindowRect{0, 0, 10, 10}},
                        Case{{90, 45, 20, 20}, WindowRect{90, 45, 10, 5}},
                        Case{{100, 0, 5, 5}, std::nullopt},
                        Case{{-5, 0, 5, 5}, std::nullopt},
                        Case{{10, 10, 0, 5}, std::nullopt},
                        Case{{INT32_MIN, INT32_MIN, UINT32_MAX, UINT32_MAX}, WindowRect{0, 0, 100, 50}},
                        Case{{INT32_MAX, 0, UINT32_MAX, 5}, std::nullopt}}) {
    EXPECT_EQ(clip_to_window(c.rect, width, height), c.expected) << c.rect.x << "," << c.rect.y;
  }
}

TEST(MergeOverlapping, MergesChainsAndKeepsRectanglesThatOnlyTouch) {
  // The third rect overlaps both others, so all three merge into one chain with the bounding box
  // {0, 0, 30, 10}.
  EXPECT_EQ(merge_overlapping({{0, 0, 10, 10}, {20, 0, 10, 10}, {5, 0, 20, 5}}),
            (std::vector<WindowRect>{{0, 0, 30, 10}}));
  // Rects that share only the edge x = 10 do not overlap and stay apart.
  EXPECT_EQ(merge_overlapping({{0, 0, 10, 10}, {10, 0, 10, 10}}),
            (std::vector<WindowRect>{{0, 0, 10, 10}, {10, 0, 10, 10}}));
}

}  // namespace
}  // namespace quarn
