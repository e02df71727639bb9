// The built-in face composed as the clock shows it, looked at in the middle of a turn:
// every flap covers the halves it turns over. While a plate's card falls, no pixel of
// the new upper halves may show inside the falling card; while the card comes down,
// no pixel of the old lower halves may show over it. The areas come from the plate's
// own frames, placed as the clock places them.

#include "base/numeric.h"
#include "core/svg/raster/drawing.h"
#include "core/svg/raster/rasterize.h"
#include "tests/assets/model/tessary_tables.h"
#include "tests/tools/face_render/tessary_picture.h"
#include "tools/face_render/clock_picture.h"
#include "core/svg/id_pattern.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quarn::testing::tessary {
namespace {

using face_render::ClockLayout;
using face_render::ClockStyle;

// Within this many units of its sides a card has its rounded corners and the notches
// of the hinge axle; the areas looked at stay clear of them.
constexpr float card_corner = 12;
// Window pixels left out along every edge of an area, for the rounding of a frame's
// place and the soft edges of its shapes.
constexpr float edge_pixels = 3;

// Where a glyph frame's drawing units land in the window: the middle of the frame's
// visible part on the marker's x, the set's centre line on the marker's y.
struct FramePlacement {
  const ClockLayout& layout;
  raster::DrawingPoint marker;
  raster::DrawingRect visible;
  float centre_line = 0;

  float x(float units) const {
    return ((visible.left + visible.right) * -0.5f + marker.x + units) * layout.scale + layout.offset.x;
  }
  float y(float units) const { return (marker.y - centre_line + units) * layout.scale + layout.offset.y; }

  // The rectangle of drawing units in window pixels, edge_pixels in from every side.
  PixelArea area(float left, float top, float right, float bottom) const {
    return {static_cast<int>(std::ceil(x(left) + edge_pixels)), static_cast<int>(std::ceil(y(top) + edge_pixels)),
            static_cast<int>(std::floor(x(right) - edge_pixels)),
            static_cast<int>(std::floor(y(bottom) - edge_pixels))};
  }
};

// The visible rectangles of every frame of a set, measured at the clock's scale.
std::vector<raster::DrawingRect> measured_frames(const raster::Drawing& drawing, const FrameSet& set, float scale) {
  std::vector<raster::DrawingRect> rects;
  for (unsigned i = 0; i < set.frame_count(); ++i) {
    auto frame = raster::rasterize_element_trimmed(drawing, svg::frame_id(set.prefix, i), scale);
    if (!frame.ok()) {
      ADD_FAILURE() << frame.error().message;
      return {};
    }
    rects.push_back(frame->visible_rect);
  }
  return rects;
}

struct TurningCard {
  bool falling;    // the first half of the turn: the old upper half falls over the hinge
  PixelArea area;  // the half of the card that turns, in window pixels
};

// The card a plate's flap turns at the time, or nothing while the plate rests.
std::optional<TurningCard> turning_card(const raster::Drawing& drawing, const ClockLayout& layout,
                                        const ClockElement& flap, ClockTime time) {
  const auto& sprite = *flap.transform.sprite();
  const GlyphPlacement& glyphs = *sprite.glyphs;
  const FrameSet& set = *find_frame_set(glyphs.prefix);
  const auto frame = saturating_cast<unsigned>(sprite.value_expr.number(time));
  const unsigned n = set.symbols;
  if (frame < 2 * n || frame >= 10 * n) return std::nullopt;

  const std::vector<raster::DrawingRect> rects = measured_frames(drawing, set, layout.scale);
  if (rects.size() != set.frame_count()) return std::nullopt;
  float top = std::numeric_limits<float>::max();
  float bottom = std::numeric_limits<float>::lowest();
  for (const raster::DrawingRect& rect : rects) {
    top = std::min(top, rect.top);
    bottom = std::max(bottom, rect.bottom);
  }
  const raster::DrawingRect& shown = rects[frame];
  const FramePlacement place{layout, *glyphs.position, shown, (top + bottom) * 0.5f};
  // Every frame is drawn about the middle of its hinge, on its set's row.
  const float inset = card_corner * static_cast<float>(set.scale);
  const float left = shown.left + inset;
  const float right = shown.right - inset;
  const float hinge = static_cast<float>(set.row);
  const bool falling = frame < 6 * n;
  return TurningCard{falling, falling ? place.area(left, shown.top, right, hinge)
                                      : place.area(left, hinge, right, shown.bottom)};
}

struct TurnCase {
  const char* name;
  ClockTime time;
  unsigned timeformat;
};

void PrintTo(const TurnCase& turn, std::ostream* out) { *out << turn.name; }

class TessaryTurnPicture : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TessaryTurnPicture, EveryFlapCoversTheHalvesItTurnsOver) {
  const TurnCase& turn = GetParam();
  auto style = tessary_style(turn.time, {"--timeformat", std::to_string(turn.timeformat)});
  ASSERT_TRUE(style.ok()) << style.error().message;
  auto drawing = raster::parse_drawing(style->style_text);
  ASSERT_TRUE(drawing.ok()) << drawing.error().message;
  auto layout = face_render::clock_layout(*style, drawing->size(), picture_window);
  ASSERT_TRUE(layout.ok()) << layout.error().message;

  // The plates that turn, the card each turns and the halves of the plate under it.
  std::vector<std::pair<std::string_view, TurningCard>> cards;
  std::vector<std::string> covered;
  for (const Sprite& flap : sprites()) {
    if (flap.role != Role::Flap || flap.slot != Slot::Card) continue;
    const std::optional<std::size_t> i = element_index(*style, flap.id);
    ASSERT_TRUE(i.has_value()) << flap.id;
    const std::optional<TurningCard> card = turning_card(*drawing, *layout, style->elements[*i], turn.time);
    if (!card) continue;
    cards.emplace_back(flap.id, *card);
    for (const Sprite& half : sprites()) {
      if (half.plate == flap.plate && half.role == (card->falling ? Role::Upper : Role::Lower)) {
        covered.emplace_back(half.id);
      }
    }
  }
  ASSERT_EQ(cards.size(), 3u) << "every plate turns at " << turn.name;

  const std::optional<ClockPixels> shown = compose(*style, turn.time);
  const std::optional<ClockPixels> bare = compose(without(*style, covered), turn.time);
  const std::optional<ClockPixels> halves_on_top = compose(drawn_last(*style, covered), turn.time);
  ASSERT_TRUE(shown && bare && halves_on_top);
  for (const auto& [flap, card] : cards) {
    const char* halves = card.falling ? "new upper halves" : "old lower halves";
    EXPECT_EQ(differing(*shown, *bare, card.area), 0) << "pixels of the " << halves << " show over " << flap;
    // Drawn over the flap, the same halves would show there: the check can see them.
    EXPECT_GT(differing(*halves_on_top, *bare, card.area), 0) << "the " << halves << " draw nothing under " << flap;
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, TessaryTurnPicture,
                         ::testing::Values(TurnCase{"NineToTenFalling", {10, 0, 0, 30}, 24},
                                           TurnCase{"NineToTenComingDown", {10, 0, 0, 150}, 24},
                                           TurnCase{"TwentyThreeToZeroFalling", {0, 0, 0, 30}, 24},
                                           TurnCase{"TwentyThreeToZeroComingDown", {0, 0, 0, 150}, 24},
                                           TurnCase{"TwelvePmToOnePmFalling", {13, 0, 0, 30}, 12},
                                           TurnCase{"TwelvePmToOnePmComingDown", {13, 0, 0, 150}, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarn::testing::tessary
