// The built-in face composed at rest, on a light background where dark specks would
// show: none of its markers shows, and a slot that shows its blank symbol adds
// nothing to the picture above or below the card, where its frames carry the marks
// that give them their height.

#include "core/svg/raster/drawing.h"
#include "tests/assets/model/tessary_tables.h"
#include "tests/tools/face_render/tessary_picture.h"
#include "tools/face_render/clock_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quarn::testing::tessary {
namespace {

// 09:59:59.999 in the 24-hour format: a lone 9, the tens, ones and AM/PM card blank.
constexpr ClockTime before_ten{9, 59, 59, 999};
const std::vector<std::string> light_background = {"--backgroundcolor", "#d0d0d0"};

// How far around the top and bottom edges of a card the blank slots are looked at,
// in units of the face: the card reaches 137 above and below its hinge, its stack
// 141, and the marks of a blank frame lie between them.
constexpr float mark_half_width = 8;
constexpr float card_edge_from = 130;
constexpr float card_edge_to = 148;
// The blank frames are drawn apart from the layer under them, so a colour may come
// out a step away from the same colour in the layer.
constexpr int rounding = 2;

TEST(TessaryRestPicture, BlankSlotsAddNothingAboveOrBelowTheirCards) {
  auto style = tessary_style(before_ten, light_background);
  ASSERT_TRUE(style.ok()) << style.error().message;
  auto drawing = raster::parse_drawing(style->style_text);
  ASSERT_TRUE(drawing.ok()) << drawing.error().message;
  auto layout = face_render::clock_layout(*style, drawing->size(), picture_window);
  ASSERT_TRUE(layout.ok()) << layout.error().message;

  std::vector<std::string> blank_slots;
  std::vector<PixelArea> card_edges;
  for (const Sprite& sprite : sprites()) {
    if (sprite.plate != Plate::Hour || (sprite.slot != Slot::Tens && sprite.slot != Slot::Ones &&
                                        sprite.slot != Slot::AmPm)) {
      continue;
    }
    blank_slots.emplace_back(sprite.id);
    const auto i = element_index(*style, sprite.id);
    ASSERT_TRUE(i.has_value()) << sprite.id;
    if (sprite.role != Role::Flap) continue;
    // The flap rests on the whole blank symbol, the last of its set.
    const auto& flap = *style->elements[*i].transform.sprite();
    ASSERT_EQ(static_cast<unsigned>(flap.value_expr.number(before_ten)),
              find_frame_set(flap.glyphs->prefix)->frame_count() - 1)
        << sprite.id;
    const int x = static_cast<int>(std::lround(layout->offset.x + flap.glyphs->position->x * layout->scale));
    const int hinge = static_cast<int>(std::lround(layout->offset.y + flap.glyphs->position->y * layout->scale));
    const auto pixels = [&](float units) { return static_cast<int>(std::lround(units * layout->scale)); };
    const int left = x - pixels(mark_half_width);
    const int right = x + pixels(mark_half_width);
    card_edges.push_back({left, hinge - pixels(card_edge_to), right, hinge - pixels(card_edge_from)});
    card_edges.push_back({left, hinge + pixels(card_edge_from), right, hinge + pixels(card_edge_to)});
  }
  ASSERT_EQ(blank_slots.size(), 9u);
  ASSERT_EQ(card_edges.size(), 6u);

  const std::optional<ClockPixels> shown = compose(*style, before_ten);
  const std::optional<ClockPixels> bare = compose(without(*style, blank_slots), before_ten);
  ASSERT_TRUE(shown && bare);
  for (const PixelArea& area : card_edges) {
    EXPECT_EQ(differing(*shown, *bare, area, rounding), 0)
        << "around (" << area.left << ", " << area.top << ")-(" << area.right << ", " << area.bottom << ")";
  }
}

TEST(TessaryRestPicture, ShowsNoMarker) {
  auto style = tessary_style(before_ten, light_background);
  ASSERT_TRUE(style.ok()) << style.error().message;
  const std::optional<ClockPixels> shown = compose(*style, before_ten);
  ASSERT_TRUE(shown);
  // The markers are lime; nothing else of the face is green.
  int green = 0;
  for (std::uint32_t y = 0; y < shown->height(); ++y) {
    for (std::uint32_t x = 0; x < shown->width(); ++x) {
      const Rgb p = shown->at(x, y);
      green += p.g > p.r + 48 && p.g > p.b + 48;
    }
  }
  EXPECT_EQ(green, 0);
}

}  // namespace
}  // namespace quarn::testing::tessary
