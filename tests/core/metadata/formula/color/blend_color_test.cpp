/*
 * Checks blend_color: Mix moves between two colours by share, and Darken or Lighten moves one
 * colour toward black or white. Shares outside 0 to 1 are clamped, a NaN share gives black, and
 * short colour lists still give a result.
 */
#include "core/metadata/formula/color/blend_color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace quarn {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(BlendColor, Examples) {
  const Rgb black{0, 0, 0};
  const Rgb white{255, 255, 255};
  const Rgb orange{255, 128, 0};
  const Rgb red{255, 0, 0};
  const Rgb blue{0, 0, 255};
  // Channels move linearly. Mix red to blue at 0.25 gives 255*0.75 = 191.25 -> 191 red and 63.75
  // -> 64 blue. Lighten orange at 0.5 moves 128 halfway to 255, 191.5 -> 192, and 0 to 127.5 ->
  // 128.
  const struct {
    BlendKind kind;
    std::vector<Rgb> colors;
    double share;
    Rgb result;
  } cases[] = {
      {BlendKind::Mix, {black, white}, 0.5, {128, 128, 128}},
      {BlendKind::Darken, {orange}, 0.5, {128, 64, 0}},
      {BlendKind::Lighten, {orange}, 0.5, {255, 192, 128}},
      {BlendKind::Mix, {red, blue}, 0.25, {191, 0, 64}},
      {BlendKind::Mix, {red, blue}, 0.0, red},
      {BlendKind::Mix, {red, blue}, 1.0, blue},
      {BlendKind::Mix, {red, blue}, 2.0, blue},
      {BlendKind::Mix, {red, blue}, -1.0, red},
      {BlendKind::Darken, {orange}, infinity, black},
      {BlendKind::Lighten, {orange}, -infinity, orange},
      {BlendKind::Mix, {white, black}, 0.5, {128, 128, 128}},  // 127.5 rounds away from zero
  };
  for (const auto& c : cases) {
    // The kind and share are printed so a failing row can be identified.
    EXPECT_EQ(blend_color(c.kind, c.colors, c.share), c.result) << static_cast<int>(c.kind) << " " << c.share;
  }
}

// All three kinds give black for a NaN share, whatever the colours are.
TEST(BlendColor, ShareThatIsNotANumberGivesBlack) {
  const std::vector<Rgb> colors = {{10, 20, 30}, {200, 100, 50}};
  for (const BlendKind kind : {BlendKind::Mix, BlendKind::Darken, BlendKind::Lighten}) {
    EXPECT_EQ(blend_color(kind, colors, nan), (Rgb{0, 0, 0}));
  }
}

TEST(BlendColor, MissingColorsDoNotFail) {
  // With no colours, Lighten at share 1 gives white. With one colour, Mix at 0.5 gives that colour
  // back unchanged.
  EXPECT_EQ(blend_color(BlendKind::Lighten, {}, 1.0), (Rgb{255, 255, 255}));
  const std::vector<Rgb> one = {{10, 20, 30}};
  EXPECT_EQ(blend_color(BlendKind::Mix, one, 0.5), (Rgb{10, 20, 30}));
}

}  // namespace
}  // namespace quarn
