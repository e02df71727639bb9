/*
 * Checks the mix, darken and lighten formula functions. Their results match blend_color as printed
 * by format_color. Colours can be literals or quoted colour text, and shares are clamped. A wrong
 * call fails with a fixed usage text, and other names pass through to the built-ins. The last test
 * covers collect_color_arguments, which turns engine values into Rgb.
 */
#include "core/metadata/formula/color_functions.h"

#include "core/metadata/formula/color/blend_color.h"
#include "core/settings/color_text.h"
#include "tests/core/metadata/formula/formula_support.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace quarn {
namespace {

using testing::evaluated;

// Builds the expected text the way value_text prints a colour, so these tests compare against
// blend_color itself instead of fixed numbers.
std::string color_text(BlendKind kind, std::vector<Rgb> colors, double share) {
  return "Color(" + format_color(blend_color(kind, colors, share)) + ")";
}

const Rgb red{255, 0, 0};
const Rgb blue{0, 0, 255};
const Rgb grey{128, 128, 128};

TEST(ColorFunctions, BlendAndGiveAColour) {
  EXPECT_EQ(evaluated("mix(#ff0000, #0000ff, 0.25)", {}),
            color_text(BlendKind::Mix, {red, blue}, 0.25));
  EXPECT_EQ(evaluated("darken(#808080, 0.5)", {}), color_text(BlendKind::Darken, {grey}, 0.5));
  EXPECT_EQ(evaluated("lighten(#808080, 0.5)", {}), color_text(BlendKind::Lighten, {grey}, 0.5));
  // A share of 1 darkens any colour fully to black and lightens any colour fully to white.
  EXPECT_EQ(evaluated("darken(#FFFFFF, 1)", {}), "Color(#000000)");
  EXPECT_EQ(evaluated("lighten(#000000, 1)", {}), "Color(#ffffff)");
  // Quoted colour text is accepted wherever a colour is expected.
  EXPECT_EQ(evaluated("mix(\"#ff0000\", \"#0000ff\", 0)", {}), "Color(#ff0000)");
}

TEST(ColorFunctions, SharesOutsideZeroToOneAreClamped) {
  // A share of 2 is clamped to 1, so it gives the same blue as share 1.
  EXPECT_EQ(evaluated("mix(#ff0000, #0000ff, 2)", {}), evaluated("mix(#ff0000, #0000ff, 1)", {}));
  EXPECT_EQ(evaluated("lighten(#808080, -1)", {}), "Color(#808080)");
  EXPECT_EQ(evaluated("darken(#808080, 2.5)", {}), "Color(#000000)");
}

TEST(ColorFunctions, AWrongCallFailsWithTheUsage) {
  // The cases cover wrong argument counts and wrong kinds: non-colour text, numbers, a share given
  // as text, a bool and a tuple. The usage text is the same whichever argument is wrong.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"mix(#ff0000, #0000ff)", "mix(color, color, share)"},
      {"mix(#ff0000, #0000ff, 0.5, 1)", "mix(color, color, share)"},
      {"mix(#ff0000, \"blue\", 0.5)", "mix(color, color, share)"},
      {"mix(1, 2, 3)", "mix(color, color, share)"},
      {"darken(5, 0.5)", "darken(color, share)"},
      {"darken(#ff0000)", "darken(color, share)"},
      {"darken()", "darken(color, share)"},
      {"lighten(#ff0000, \"0.5\")", "lighten(color, share)"},
      {"lighten(#ff0000, true)", "lighten(color, share)"},
      {"lighten(#ff0000, (0.5, 1))", "lighten(color, share)"},
  };
  for (const auto& [formula, usage] : cases) {
    // The message quotes the formula and then gives "Error: write" followed by the usage.
    EXPECT_EQ(evaluated(formula, {}),
              "error: formula '" + formula + "' fails: Error: write " + usage);
  }
}

TEST(ColorFunctions, OtherNamesGoToTheBuiltIns) {
  // max is not a colour function, so it reaches the built-in version.
  EXPECT_EQ(evaluated("max(1, 2)", {}), "Number(2)");
  const zephrin::Value argument = zephrin::Value::from_int(1);
  // "Mix" with a capital letter does not match mix, and call_color_function reports it as an
  // UnboundFunction error.
  const auto result = call_color_function("Mix", argument);
  ASSERT_FALSE(result.ok());
  EXPECT_TRUE(result.error().is<zephrin::EngineError::UnboundFunction>());
}

TEST(ColorFunctions, CollectColorArgumentsStopsAtTheFirstNonColour) {
  using zephrin::Value;
  // Hex digits are accepted in upper case as well as lower case.
  const std::array<Value, 2> good{Value::from_text("#102030"), Value::from_text("#ABCDEF")};
  std::array<Rgb, 2> colors{};
  ASSERT_TRUE(collect_color_arguments(good, colors));
  EXPECT_EQ(colors[0], (Rgb{0x10, 0x20, 0x30}));
  EXPECT_EQ(colors[1], (Rgb{0xab, 0xcd, 0xef}));

  // A number in the first place makes the call return false.
  const std::array<Value, 2> bad{Value::from_float(1), Value::from_text("#ABCDEF")};
  EXPECT_FALSE(collect_color_arguments(bad, colors));
}

}  // namespace
}  // namespace quarn
