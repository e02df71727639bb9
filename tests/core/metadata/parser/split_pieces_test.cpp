/*
 * split_pieces cuts text into views at runs of characters that the given predicate accepts, and
 * drops the empty pieces between them. The tests use is_white_space, which covers Unicode spaces
 * such as U+00A0, U+3000 and U+2028, as well as a comma predicate. Multibyte letters stay whole.
 */
#include "core/metadata/parser/split_pieces.h"

#include "base/white_space.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn::parser_detail {
namespace {

using Pieces = std::vector<std::string_view>;

bool is_comma(char32_t c) { return c == U','; }

TEST(SplitPieces, DropsEmptyPiecesBetweenRunsOfSeparators) {
  const struct {
    std::string text;
    Pieces pieces;
  } cases[] = {
      {"a b", {"a", "b"}},
      {"  a \t\n b  ", {"a", "b"}},
      {"a\u00a0b\u3000c", {"a", "b", "c"}},
      {"caf\u00e9 \u00fcber", {"caf\u00e9", "\u00fcber"}},
      {"", {}},
      {" \u2028 ", {}},
      {"one", {"one"}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_pieces(c.text, is_white_space), c.pieces) << c.text;
}

TEST(SplitPieces, TheTestChoosesTheSeparators) {
  EXPECT_EQ(split_pieces(",a b,,c,", is_comma), (Pieces{"a b", "c"}));
  EXPECT_EQ(split_pieces("a b", is_comma), (Pieces{"a b"}));
}

// The piece points into the original string at offset 2, so the result borrows the text and must
// not outlive it.
TEST(SplitPieces, PiecesViewTheText) {
  const std::string text = "  id ";
  const Pieces pieces = split_pieces(text, is_white_space);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].data(), text.data() + 2);
}

}  // namespace
}  // namespace quarn::parser_detail
