/*
 * Checks the parser helpers that read a viewBox string and the mapping that fits that box into a
 * drawing area. Number lists split at white space, commas and no-break spaces, and are refused on
 * unit suffixes or NaN. A viewBox needs exactly four numbers. The mapping picks one uniform scale
 * and centres whatever room is left over.
 */
#include "core/metadata/parser/view_mapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarn::parser_detail {
namespace {

TEST(ParseNumberList, SplitsAtWhiteSpaceAndCommas) {
  EXPECT_EQ(parse_number_list("0 0 200 100"), (std::vector<float>{0, 0, 200, 100}));
  EXPECT_EQ(parse_number_list("0,0,200,100"), (std::vector<float>{0, 0, 200, 100}));
  // Empty items between doubled commas are skipped, and exponent notation is read, so -2.5e1
  // becomes -25.
  EXPECT_EQ(parse_number_list(" 0, 0,\t-2.5e1 ,,100\n"), (std::vector<float>{0, 0, -25, 100}));
  // A no-break space (U+00A0) separates numbers just as an ordinary space does.
  EXPECT_EQ(parse_number_list("1\u00a02"), (std::vector<float>{1, 2}));
  EXPECT_EQ(parse_number_list(""), std::vector<float>{});
  EXPECT_EQ(parse_number_list("0 0 1px 2"), std::nullopt);
  EXPECT_EQ(parse_number_list("0 nan 1 2"), std::nullopt);
}

TEST(ParseViewBox, NeedsExactlyFourNumbers) {
  const Result<ViewBox> box = parse_view_box("1, 2 3,4");
  ASSERT_TRUE(box.ok());
  EXPECT_EQ(box->x, 1);
  EXPECT_EQ(box->height, 4);
  // Three numbers, five numbers, none at all, or a non-number are each refused, with the text
  // quoted in the error.
  for (const char* text : {"0 0 200", "0 0 200 100 5", "", "0 0 a 100"}) {
    const Result<ViewBox> refused = parse_view_box(text);
    ASSERT_FALSE(refused.ok()) << text;
    EXPECT_EQ(refused.error().message, std::string("viewBox must be four numbers, got '") + text + "'");
  }
}

TEST(ViewMapping, FitsTheViewBoxUniformlyAndCentresIt) {
  // The quotients are 400/200 = 2 and 400/100 = 4, and the smaller, 2, is taken. The box becomes
  // 400x200, leaving 200 spare rows, so dy = 100 centres it. The point (100, 50) maps to (200, 100
  // + 100) = (200, 200).
  const ViewMapping mapping(ViewBox{0, 0, 200, 100}, 400, 400);
  EXPECT_EQ(mapping.scale(), 2);
  EXPECT_EQ(mapping.dx(), 0);
  EXPECT_EQ(mapping.dy(), 100);
  EXPECT_EQ(mapping.map({100, 50}), (DrawingPoint{200, 200}));

  const ViewMapping shifted(ViewBox{10, 20, 100, 100}, 100, 100);
  // The box origin is subtracted before scaling, so (10, 20) lands on (0, 0).
  EXPECT_EQ(shifted.map({10, 20}), (DrawingPoint{0, 0}));
}

TEST(ViewMapping, TakesTheOtherQuotientWhenOneIsNotANumber) {
  // A width of 0 gives 0/0, which is not a number, so the height quotient 400/100 = 4 is used.
  const ViewMapping mapping(ViewBox{0, 0, 0, 100}, 0, 400);
  EXPECT_EQ(mapping.scale(), 4);
  // A default-built mapping leaves points unchanged.
  const ViewMapping identity;
  EXPECT_EQ(identity.map({3, 4}), (DrawingPoint{3, 4}));
}

}  // namespace
}  // namespace quarn::parser_detail
