/*
 * Checks that the text built into the program equals the committed face file, has the size
 * recorded in the test tables, is valid UTF-8 and holds no text or tspan element.
 */
#include "assets/builtin_face.h"

#include "base/utf8.h"
#include "tests/assets/model/tessary_tables.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(BuiltinFace, IsTheCommittedFaceByteForByte) {
  EXPECT_TRUE(builtin_face_text() == testing::read_file("assets/tessary.svg"));
}

TEST(BuiltinFace, HasItsExactSizeInValidUtf8) {
  std::string_view text = builtin_face_text();
  EXPECT_EQ(text.size(), testing::tessary::face_size);
  EXPECT_TRUE(utf8::is_valid(text));
}

TEST(BuiltinFace, HoldsNoTextElementsSoNoFontIsLoaded) {
  std::string_view text = builtin_face_text();
  EXPECT_EQ(text.find("<text"), std::string_view::npos);
  EXPECT_EQ(text.find("<tspan"), std::string_view::npos);
}

}  // namespace
}  // namespace quarn
