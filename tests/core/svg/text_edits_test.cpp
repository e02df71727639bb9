/*
 * Checks apply_edits, which applies byte-range replacements to a text, and with_leading_space,
 * which widens an attribute's range back over the white space before it.
 */
#include "core/svg/text_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/svg/xml/parse.h"

namespace quarn::svg {
namespace {

TEST(ApplyEditsTest, ReplacesRemovesAndInsertsInAnyOrder) {
  struct Case {
    std::vector<TextEdit> edits;
    std::string_view expected;
  };
  // Ranges are half-open byte offsets into the original text, so {2, 5} with 'ab' replaces 234.
  // Edits at the same offset apply in the order given: both insertions at 3 land before the
  // removal of 34.
  const Case cases[] = {
      {{}, "0123456789"},
      {{{{2, 5}, "ab"}}, "01ab56789"},
      {{{{8, 10}, ""}, {{0, 1}, "x"}}, "x1234567"},      // given out of order
      {{{{3, 3}, "a"}, {{3, 3}, "b"}, {{3, 5}, ""}}, "012ab56789"},  // same place: in the order given
      {{{{10, 10}, "!"}, {{0, 10}, ""}}, "!"},
  };
  for (const Case& c : cases) EXPECT_EQ(apply_edits("0123456789", c.edits), c.expected);
}

TEST(WithLeadingSpaceTest, WidensOverTheWhiteSpaceBeforeTheAttribute) {
  const std::string_view text = "<svg a='1' \t\r\n b='2'/>";
  Result<xml::Document> document = xml::parse(text);
  ASSERT_TRUE(document.ok()) << document.error().message;
  std::vector<std::string_view> widened;
  for (const xml::Attribute attribute : document->document_element().attributes()) {
    const xml::ByteRange range = with_leading_space(text, attribute);
    widened.push_back(text.substr(range.start, range.size()));
  }
  // The first attribute takes its single space; the second takes space, tab, CR, LF and space.
  EXPECT_EQ(widened, (std::vector<std::string_view>{" a='1'", " \t\r\n b='2'"}));
}

}  // namespace
}  // namespace quarn::svg
