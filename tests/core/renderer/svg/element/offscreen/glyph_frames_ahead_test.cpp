// A glyph set built from frames drawn ahead on other threads.

#include "core/renderer/svg/element/glyph_renderer.h"
#include "core/renderer/svg/element/glyph_set.h"
#include "core/renderer/svg/element/layout/glyph_layout.h"
#include "tests/core/renderer/svg/element/offscreen/element_scene.h"

#include <fmt/format.h>

namespace quarn::element::testing {
namespace {

using gpu::testing::pixel_near;

constexpr Pixel green{0, 255, 0, 255};

// A 200 x 100 drawing with the set "glyph" below the page: frame 0 red, frame 1 green,
// each 40 x 60 units around its own origin.
std::string frames_drawing() {
  const auto frame = [](int i, int x, const char* fill) {
    return fmt::format(R"svg(<g id="glyph_{}" transform="translate({} 300)"><rect x="-20" y="-30" width="40" height="60" fill="{}"/></g>)svg",
                       i, x, fill);
  };
  return svg(200, 100, frame(0, 50, "red") + frame(1, 120, "lime"));
}

class GlyphFramesAheadTest : public gpu::testing::GpuTest {
 protected:
  void SetUp() override {
    GpuTest::SetUp();
    if (!HasFatalFailure()) scene_ = std::make_unique<ElementScene>(gpu(), frames_drawing(), 200, 100);
  }
  std::unique_ptr<ElementScene> scene_;
};

TEST_F(GlyphFramesAheadTest, TheSetTakesTheFramesHandedOverAndDrawsTheOthers) {
  PrepareContext context = scene_->context();
  const float scale = glyph_set_scale(context.drawing.size(), context.box_width, context.box_height);
  // Frame 0 comes ahead, drawn as frame 1 is, so that the set shows where it came
  // from; frame 1 never comes, and the builder draws it itself.
  FrameHandover ahead;
  ahead.put("glyph_0", raster::rasterize_element_trimmed(context.drawing, "glyph_1", scale));
  ahead.close();
  context.frames_ahead = &ahead;

  auto made = new_glyph_renderer(glyph_element("digit", "0", "glyph", {100, 50}), steady_fade_clock());
  ASSERT_TRUE(made.ok()) << made.error().message;
  ASSERT_TRUE((*made)->prepare(context).ok());
  ASSERT_NE((*made)->glyph_set(), nullptr);
  EXPECT_EQ((*made)->glyph_set()->frames.size(), 2u);
  EXPECT_EQ(ahead.take("glyph_0"), std::nullopt);

  ElementRenderer* renderers[] = {made->get()};
  EXPECT_TRUE(pixel_near(scene_->draw(renderers, ClockTime{}), 100, 50, green));
  // Frame 1, drawn by the builder, is the very picture that was handed over as frame
  // 0 (drawn alone, frame 0 would stand 70 units to the left).
  const GlyphSet& set = *(*made)->glyph_set();
  EXPECT_EQ(set.frames[1].size, set.frames[0].size);
  EXPECT_EQ(set.frames[1].origin, set.frames[0].origin);

}

}  // namespace
}  // namespace quarn::element::testing
