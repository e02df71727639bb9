/*
 * Checks that a sprite renderer turns a formula's value into a frame index and draws the matching
 * frame group. Frames are the groups num_0 to num_9. Out-of-range, fractional and non-numeric
 * values all land on a valid frame. When a frame fails to rasterise, prepare reports it by index,
 * after logging each frame it tried, and the frames made before it still draw.
 */
#include "base/log.h"
#include "base/log_capture.h"
#include "core/renderer/svg/element/log_target.h"
#include "core/renderer/svg/element/sprite_renderer.h"
#include "tests/core/renderer/svg/element/offscreen/element_scene.h"

#include <fmt/format.h>

namespace quarn::element::testing {
namespace {

// Gives each frame a colour of its own: frame 3 is (75, 175, 100) and frame 9 is (225, 25, 100),
// so no two frames share a red or green channel.
Pixel frame_colour(int frame) {
  return {static_cast<std::uint8_t>(frame * 25), static_cast<std::uint8_t>(250 - frame * 25), 100, 255};
}

// Ten frames num_0 to num_9, each a square of its own colour at the middle.
std::string ten_frames() {
  std::string body;
  for (int i = 0; i < 10; ++i) {
    const Pixel c = frame_colour(i);
    body += fmt::format(R"svg(<g id="num_{}"><rect x="10" y="10" width="20" height="20" fill="rgb({},{},{})"/></g>)svg",
                        i, c[0], c[1], c[2]);
  }
  return svg(40, 40, body);
}

ClockElement sprite(std::string_view value) {
  return {"counter", {ElementTransform::Sprite{formula(value), "num", std::nullopt}}};
}

using SpriteRendererTest = gpu::testing::GpuTest;

TEST_F(SpriteRendererTest, ShowsTheFrameTheFormulaPicks) {
  ElementScene scene(gpu(), ten_frames(), 40, 40);
  struct Case {
    const char* value;
    int frame;
  };
  // The cases show how values map to frames: 7.9 is cut down to 7, -1 is held at 0, a string gives
  // 0, and 25 is held at the last frame 9.
  for (const Case& c : {Case{"7.9", 7}, Case{"-1", 0}, Case{"\"seven\"", 0}, Case{"25", 9}}) {
    SCOPED_TRACE(c.value);
    SpriteRenderer renderer(sprite(c.value));
    const Status prepared = renderer.prepare(scene.context());
    ASSERT_TRUE(prepared.ok()) << prepared.error().message;
    ElementRenderer* renderers[] = {&renderer};
    const gpu::Image image = scene.draw(renderers);
    EXPECT_EQ(renderer.frame(), static_cast<std::uint32_t>(c.frame));
    EXPECT_TRUE(gpu::testing::pixel_near(image, 20, 20, frame_colour(c.frame)));
    // The corner at (5, 5) lies outside the square at (10, 10) to (30, 30), so it must stay
    // transparent whatever frame is picked.
    EXPECT_TRUE(gpu::testing::pixel_near(image, 5, 5, {0, 0, 0, 0}));
  }
}

TEST_F(SpriteRendererTest, AFrameThatDoesNotRasteriseIsNamed) {
  // num_0 is a group, but num_1 is a bare rect, so preparing frame 1 must fail after frame 0 is
  // made.
  ElementScene scene(gpu(), svg(40, 40, R"(<g id="num_0"><rect width="5" height="5"/></g><rect id="num_1"/>)"), 40, 40);
  SpriteRenderer renderer(sprite("1"));
  log::LogCapture capture;
  const Status prepared = renderer.prepare(scene.context());
  const std::vector<std::string> expected_records{"Preparing sprite textures for element 'counter'...",
                                                  "  Rendering sprite texture for digit 0",
                                                  "  Rendering sprite texture for digit 1"};
  std::vector<std::string> records;
  // Only records under the sprite log target are compared, so messages from other targets cannot
  // break the expected order.
  for (const log::Record& record : capture.records(element::sprite_log_target)) records.push_back(record.message);
  EXPECT_EQ(records, expected_records);
  ASSERT_FALSE(prepared.ok());
  EXPECT_EQ(prepared.error().message,
            "Failed to create sprite texture for digit 1: Element 'num_1' must be a group <g>");
  // The frame made so far stays and draws.
  ElementRenderer* renderers[] = {&renderer};
  const gpu::Image image = scene.draw(renderers);
  EXPECT_EQ(renderer.frame(), 0u);
  // Frame 0 is a 5 x 5 rect with no fill, which draws opaque black at the corner (2, 2).
  EXPECT_TRUE(gpu::testing::pixel_near(image, 2, 2, {0, 0, 0, 255}));
}

}  // namespace
}  // namespace quarn::element::testing
