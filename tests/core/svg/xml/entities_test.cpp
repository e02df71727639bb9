/*
 * Checks how parse treats entities declared in a document type's internal subset. It covers
 * expansion in text and in attribute values, the raw attribute value that keeps the references,
 * and each limit that makes parse refuse. Each test builds its text with with_subset, parses it,
 * and reads either the root element or the error message, whose position suffix is part of the
 * expected string.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "core/svg/xml/parse.h"

namespace quarn::xml {
namespace {

// Wraps the subset in a DOCTYPE for element a and appends the root, so every text starts with the
// 13 characters of "<!DOCTYPE a [", which the expected columns count.
std::string with_subset(std::string_view subset, std::string_view root) {
  return "<!DOCTYPE a [" + std::string(subset) + "]>" + std::string(root);
}

TEST(EntitiesTest, ExpandsDeclaredEntitiesInTextAndAttributes) {
  // inner's '&amp;' stays a reference when declared and becomes '&' on use, so outer gives "x&y".
  // lt2's '&#38;' is expanded when declared, leaving "&#60;", which gives '<' on use. In the
  // attribute, the tab and newline of lines become spaces, while the text keeps them.
  const std::string text = with_subset(
      "<!ENTITY inner '&amp;'><!ENTITY outer \"x&inner;y\"><!ENTITY lt2 '&#38;#60;'>"
      "<!ENTITY lines 'a\tb\nc'><!ENTITY outer 'ignored: the first declaration wins'>",
      "<a v='&outer;&lines;'>&outer;&lt2;&lines;</a>");
  const Result<Document> parsed = parse(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  const Node a = parsed->document_element();
  EXPECT_EQ(a.attribute_value("v"), "x&ya b c");
  EXPECT_EQ(a.attribute("v")->raw_value(), "&outer;&lines;");
  EXPECT_EQ(a.text_content(), "x&y<a\tb\nc");
}

TEST(EntitiesTest, SkipsParameterEntitiesAndIgnoresDeclarationsAfterAReference) {
  const std::string declared = with_subset("<!ENTITY % p 'x'><!ENTITY e 'one'>%p;<!ENTITY f 'two'>",
                                           "<a>&e;</a>");
  const Result<Document> parsed = parse(declared);
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_EQ(parsed->document_element().text_content(), "one");

  // After the undeclared %p; the declaration of f is skipped, so &f; fails. Column 39 is 13 for
  // the prefix, 20 for the subset, 2 for "]>" and 3 for "<a>", then the '&'.
  const std::string undeclared = with_subset("%p;<!ENTITY f 'two'>", "<a>&f;</a>");
  const Result<Document> late = parse(undeclared);
  ASSERT_FALSE(late.ok());
  EXPECT_EQ(late.error().message, "the entity &f; is not declared at line 1, column 39");
}

struct Refusal {
  std::string subset;
  std::string root;
  std::string_view message;

  // Prints only the root, so a failing case is named by its short root text rather than by a
  // subset that can run to hundreds of bytes.
  friend void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.root; }
};

class EntityRefusalTest : public ::testing::TestWithParam<Refusal> {};

// The error points at the last reference of the text, the one that fails.
TEST_P(EntityRefusalTest, RefusesAtTheReference) {
  const std::string text = with_subset(GetParam().subset, GetParam().root);
  const Result<Document> parsed = parse(text);
  ASSERT_FALSE(parsed.ok());
  // rfind gives the 0-based offset of the last '&', so adding 1 gives its column; every text here
  // is a single line.
  const std::string position = " at line 1, column " + std::to_string(text.rfind('&') + 1);
  EXPECT_EQ(parsed.error().message, std::string(GetParam().message) + position);
}

// Ten levels of ten references each: 10^10 bytes if expanded in full.
std::string laughs(std::string_view last) {
  std::string subset = "<!ENTITY l0 '" + std::string(last) + "'>";
  for (int level = 1; level < 10; ++level) {
    subset += "<!ENTITY l" + std::to_string(level) + " '";
    for (int i = 0; i < 10; ++i) subset += "&l" + std::to_string(level - 1) + ";";
    subset += "'>";
  }
  return subset;
}

// Each e_i holds only a reference to e_(i-1), down to e0 = 'x', so referencing e_(n-1) nests n
// expansions before any text appears.
std::string chain(int length) {
  std::string subset = "<!ENTITY e0 'x'>";
  for (int i = 1; i < length; ++i) {
    subset += "<!ENTITY e" + std::to_string(i) + " '&e" + std::to_string(i - 1) + ";'>";
  }
  return subset;
}

// Through f, the second case loops back to e and is still reported at e. With an empty last value,
// l9 would expand to nothing, yet the size limit still trips, so that limit cannot rest on the
// result's length alone. '&#60;' is already '<' once e is declared, which is why the attribute use
// fails. The last case fails at its declaration, though e is never used.
INSTANTIATE_TEST_SUITE_P(
    Entities, EntityRefusalTest,
    ::testing::Values(
        Refusal{"<!ENTITY e '&e;'>", "<a>&e;</a>", "the entity &e; refers to itself"},
        Refusal{"<!ENTITY e '&f;'><!ENTITY f '&e;'>", "<a b='&e;'/>",
                "the entity &e; refers to itself"},
        Refusal{laughs("laugh"), "<a>&l9;</a>", "entities expand to more than 8388608 bytes"},
        Refusal{laughs(""), "<a b='&l9;'/>", "entities expand to more than 8388608 bytes"},
        Refusal{chain(40), "<a>&e39;</a>", "entities are nested more than 32 levels deep"},
        Refusal{"<!ENTITY e '<b/>'>", "<a>&e;</a>",
                "the entity &e; holds markup, which is not supported"},
        Refusal{"<!ENTITY e '&#60;'>", "<a v='&e;'/>",
                "the entity &e; puts '<' into an attribute value"},
        Refusal{"<!ENTITY e SYSTEM 'file:///etc/passwd'>", "<a>&e;</a>",
                "the entity &e; refers to an external file, which is not read"},
        Refusal{"<!ENTITY e '& x'>", "<a/>",
                "'&' must begin a reference such as &amp; or &#38;"}));

// e31 through e0 make exactly 32 nested expansions, the most allowed, ending in e0's 'x'.
TEST(EntitiesTest, ChainsUpToTheDepthLimitExpand) {
  const std::string text = with_subset(chain(32), "<a>&e31;</a>");
  const Result<Document> parsed = parse(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_EQ(parsed->document_element().text_content(), "x");
}

}  // namespace
}  // namespace quarn::xml
