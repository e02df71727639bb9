/*
 * Feeds parse inputs built to exhaust or confuse it: nesting past max_depth, 20000 attributes with
 * one repeat, every truncation of a small document that touches most constructs, and single-byte
 * changes to it drawn from delimiters and invalid bytes. The tests check that parse returns ok or
 * an error as expected rather than failing some other way.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/svg/xml/parse.h"

namespace quarn::xml {
namespace {

std::string nested(std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "<g>";
  for (std::size_t i = 0; i < depth; ++i) text += "</g>";
  return text;
}

TEST(HostileInputTest, AcceptsNestingUpToTheLimitAndRefusesDeeper) {
  const std::string deepest_text = nested(max_depth);
  const Result<Document> deepest = parse(deepest_text);
  ASSERT_TRUE(deepest.ok()) << deepest.error().message;
  // The node count is one more than the number of <g> elements.
  EXPECT_EQ(deepest->size(), max_depth + 1);

  const std::string deeper_text = nested(100000);
  const Result<Document> deeper = parse(deeper_text);
  ASSERT_FALSE(deeper.ok());
  // The error names the first tag past the limit, the 1025th "<g>", which starts at offset 3072
  // and so at column 3073.
  EXPECT_EQ(deeper.error().message, "elements are nested more than 1024 levels deep at line 1, column 3073");
}

TEST(HostileInputTest, FindsARepeatedAttributeAmongThousands) {
  std::string text = "<a";
  for (int i = 0; i < 20000; ++i) text += " a" + std::to_string(i) + "='1'";
  const std::string distinct = text + "/>";
  const Result<Document> many = parse(distinct);
  ASSERT_TRUE(many.ok()) << many.error().message;
  EXPECT_EQ(many->document_element().attribute_value("a19999"), "1");

  const std::string twice = text + " a17='2'/>";
  const Result<Document> repeated = parse(twice);
  ASSERT_FALSE(repeated.ok());
  // Only the start of the message is compared, since the column suffix depends on the length of
  // 20000 attributes.
  EXPECT_TRUE(repeated.error().message.starts_with("the attribute a17 is given twice")) << repeated.error().message;
}

// The ATTLIST default 'q>' puts a '>' inside a declaration, and the attribute value mixes a
// declared entity with a character reference, so a cut can land inside nearly any construct.
constexpr std::string_view sample =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE svg [<!ENTITY e 'x&amp;y'><!ATTLIST svg a CDATA 'q>'>]>\n"
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:x='urn:x'><!-- c -->\n"
    "  <g x:a=\"&e;&#65;\"><![CDATA[d]]><?p i?>t&lt;</g><x:b/>\n"
    "</svg>\n";

// Every truncation and many one-byte changes of a small document either parse or give
// an error; none may crash (the sanitizer builds check the memory accesses).
TEST(HostileInputTest, SurvivesEveryTruncation) {
  ASSERT_TRUE(parse(sample).ok());
  const std::size_t root_end = sample.find("</svg>") + 6;
  for (std::size_t length = 0; length < sample.size(); ++length) {
    const Result<Document> parsed = parse(sample.substr(0, length));
    // A prefix parses exactly when it holds the whole "</svg>"; the trailing newline is not
    // needed.
    EXPECT_EQ(parsed.ok(), length >= root_end) << "length " << length;
  }
}

TEST(HostileInputTest, SurvivesSingleByteChanges) {
  constexpr std::string_view replacements = "<>&;\"'/]-?!:=[% \r\x80\xC3";
  std::size_t accepted = 0;
  for (std::size_t pos = 0; pos < sample.size(); ++pos) {
    for (char replacement : replacements) {
      std::string text(sample);
      text[pos] = replacement;
      if (parse(text).ok()) ++accepted;
    }
  }
  // No single variant's outcome is checked; a positive count only shows that some changes, such as
  // a space in place of a letter of text, still give a document.
  EXPECT_GT(accepted, 0u);
}

}  // namespace
}  // namespace quarn::xml
