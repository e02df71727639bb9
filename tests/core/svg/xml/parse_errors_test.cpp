/*
 * Lists texts that parse must refuse, each with its exact message including the "at line L, column
 * C" suffix, grouped by the rule broken: structure, tags, namespaces, characters and declarations.
 * One parameterized test compares the messages, and two plain tests at the end show nearby texts
 * that are accepted. The expected positions show how they are counted: columns count characters,
 * not bytes; a CRLF pair is one line break; and an error at the end of the text points just past
 * its last character.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "core/svg/xml/parse.h"

namespace quarn::xml {
namespace {

struct Refusal {
  std::string_view text;
  std::string_view message;
};

class ParseErrorTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(ParseErrorTest, RefusesWithLineAndColumn) {
  const Result<Document> parsed = parse(GetParam().text);
  ASSERT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.error().message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Structure, ParseErrorTest,
    ::testing::Values(
        Refusal{"<a><b></a>", "the end tag </a> does not match the start tag <b> at line 1, column 7"},
        Refusal{"<a>\n\xC3\xA9\xC3\xA9</b>",
                "the end tag </b> does not match the start tag <a> at line 2, column 3"},
        Refusal{"\r\n<a>\r\n</b>", "the end tag </b> does not match the start tag <a> at line 3, column 1"},
        Refusal{"", "the text holds no root element at line 1, column 1"},
        Refusal{"<!-- only -->\n", "the text holds no root element at line 2, column 1"},
        Refusal{"<a>", "the text ends before the end tag of <a> at line 1, column 4"},
        Refusal{"<a", "the start tag <a> is not closed at line 1, column 1"},
        Refusal{"<a x='1", "the quoted text is not closed at line 1, column 6"},
        Refusal{"<a/><b/>",
                "only comments and processing instructions may follow the root element at line 1, "
                "column 5"},
        Refusal{"text<a/>", "expected the root element at line 1, column 1"},
        Refusal{"<a><!DOCTYPE a></a>", "unexpected '<!' inside an element at line 1, column 4"},
        Refusal{"<!DOCTYPE a><!DOCTYPE a><a/>", "a second document type declaration at line 1, column 13"},
        Refusal{"<a><![CDATA[x</a>", "the CDATA section is not closed at line 1, column 4"},
        Refusal{"<!-- a -- b --><a/>", "'--' is not allowed inside a comment at line 1, column 8"},
        Refusal{"<a>]]></a>", "']]>' is not allowed in text at line 1, column 4"},
        Refusal{"<a><?xml version=\"1.0\"?></a>",
                "the XML declaration is allowed only at the start of the text at line 1, column 4"}));

// A bad name points at its first character, and a missing '=' or quote points at the character
// found instead. In the last case the names differ, but p and q are bound to the same namespace,
// so p:x and q:x are one expanded name, reported at q:x's column, 44.
INSTANTIATE_TEST_SUITE_P(
    Tags, ParseErrorTest,
    ::testing::Values(
        Refusal{"<a b=1/>", "expected a quoted text at line 1, column 6"},
        Refusal{"<a b/>", "expected '=' after the attribute name b at line 1, column 5"},
        Refusal{"<a b='1'c='2'/>", "expected a space, '>' or '/>' in the start tag <a> at line 1, column 9"},
        Refusal{"<a b=\"<\"/>", "'<' is not allowed in an attribute value at line 1, column 7"},
        Refusal{"<a:b:c/>", "a:b:c is not a valid name in a namespace-aware document at line 1, column 2"},
        Refusal{"<a: x='1'/>", "a: is not a valid name in a namespace-aware document at line 1, column 2"},
        Refusal{"< a/>", "expected a name at line 1, column 2"},
        Refusal{"<a></ a>", "expected a name after '</' at line 1, column 6"},
        Refusal{"<a x=\"1\" x=\"2\"/>", "the attribute x is given twice at line 1, column 10"},
        Refusal{"<a xmlns:p='urn:1' xmlns:q='urn:1' p:x='1' q:x='2'/>",
                "the attributes p:x and q:x are the same attribute at line 1, column 44"}));

// A prefix is in scope only on the element that binds it and inside it, so the sibling <p:c/> is
// refused. Binding errors point at the xmlns attribute itself, at column 4.
INSTANTIATE_TEST_SUITE_P(
    Namespaces, ParseErrorTest,
    ::testing::Values(
        Refusal{"<a>\n  <p:b/>\n</a>", "the prefix p is not bound to a namespace at line 2, column 4"},
        Refusal{"<a p:x=\"1\"/>", "the prefix p is not bound to a namespace at line 1, column 4"},
        Refusal{"<a><p:b xmlns:p='urn:p'/><p:c/></a>",
                "the prefix p is not bound to a namespace at line 1, column 27"},
        Refusal{"<a xmlns:p=''/>", "the prefix p cannot be bound to an empty namespace at line 1, column 4"},
        Refusal{"<a xmlns:xml='urn:x'/>", "the prefix xml is reserved at line 1, column 4"},
        Refusal{"<a xmlns:xmlns='urn:x'/>", "the prefix xmlns is reserved at line 1, column 4"},
        Refusal{"<a xmlns:p='http://www.w3.org/2000/xmlns/'/>",
                "the namespace http://www.w3.org/2000/xmlns/ is reserved at line 1, column 4"}));

// &#99999999999; lies past the largest Unicode code point, and &#xD800; names a surrogate. The two
// UTF-8 cases, a lead byte with nothing after it and a sequence UTF-8 forbids, get the same
// message.
INSTANTIATE_TEST_SUITE_P(
    Characters, ParseErrorTest,
    ::testing::Values(
        Refusal{"<a>&foo;</a>", "the entity &foo; is not declared at line 1, column 4"},
        Refusal{"<a>&#0;</a>", "&#0; is not a valid character reference at line 1, column 4"},
        Refusal{"<a>&#xD800;</a>", "&#xD800; is not a valid character reference at line 1, column 4"},
        Refusal{"<a>&#99999999999;</a>",
                "&#99999999999; is not a valid character reference at line 1, column 4"},
        Refusal{"<a>&amp</a>", "the reference &amp is missing its ';' at line 1, column 4"},
        Refusal{"<a>& b</a>", "'&' must begin a reference such as &amp; or &#38; at line 1, column 4"},
        Refusal{"<a>\x01</a>", "the character U+0001 is not allowed in XML at line 1, column 4"},
        Refusal{"<a>\xEF\xBF\xBF</a>", "the character U+FFFF is not allowed in XML at line 1, column 4"},
        Refusal{"<a>\xC3</a>", "the text is not valid UTF-8 at line 1, column 4"},
        Refusal{"<a>\xED\xA0\x80</a>", "the text is not valid UTF-8 at line 1, column 4"},
        Refusal{"\xFF\xFE<\0a\0/\0>\0", "the text is UTF-16; only UTF-8 is supported at line 1, column 1"}));

// A bad value is reported at its first character inside the quotes: the version at 16 and the
// encoding at 31. The test below accepts the same ISO-8859-1 declaration over ASCII-only text, so
// here it is the non-ASCII character that fails. 'encoding' after 'standalone' breaks the required
// order. The last case is refused because a parameter entity reference may not appear inside a
// declaration in the internal subset.
INSTANTIATE_TEST_SUITE_P(
    Declarations, ParseErrorTest,
    ::testing::Values(
        Refusal{" <?xml version=\"1.0\"?><a/>",
                "the XML declaration is allowed only at the start of the text at line 1, column 2"},
        Refusal{"<?xml version=\"2.0\"?><a/>",
                "the XML declaration's version \"2.0\" is not supported at line 1, column 16"},
        Refusal{"<?xml?><a/>", "the XML declaration lacks the version at line 1, column 1"},
        Refusal{"<?xml encoding=\"UTF-8\"?><a/>",
                "the XML declaration must begin with the version at line 1, column 7"},
        Refusal{"<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><a/>",
                "unexpected 'encoding' in the XML declaration at line 1, column 38"},
        Refusal{"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xC3\xA9</a>",
                "the XML declaration's encoding \"ISO-8859-1\" is not supported at line 1, column 31"},
        Refusal{"<!DOCTYPE a [<!ENTITY e 'x'>", "the document type declaration is not closed at line 1, column 29"},
        Refusal{"<!DOCTYPE a [<!FOO>]><a/>",
                "unexpected text in the document type declaration at line 1, column 14"},
        Refusal{"<!DOCTYPE a [<!ENTITY e '%p;'>]><a/>",
                "a parameter entity reference is not allowed in an entity value here at line 1, column 26"}));

TEST(ParseTest, AcceptsAnyDeclaredEncodingForPlainAsciiText) {
  EXPECT_TRUE(parse("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>").ok());
  // Version 1.1, a lowercase encoding name, single quotes, standalone and a space before "?>" are
  // all accepted, and the é after it is read as UTF-8.
  EXPECT_TRUE(parse("<?xml version='1.1' encoding='utf-8' standalone='no' ?>\n<a>\xC3\xA9</a>").ok());
}

TEST(ParseTest, TakesAnXmlStylesheetInstructionForAnInstruction) {
  // The target starts with "xml" but is longer, so it is not taken for the XML declaration and
  // stays in the document as node 1.
  const Result<Document> parsed = parse("<?xml-stylesheet href=\"a.css\"?><a/>");
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_EQ(parsed->node(1).kind(), NodeKind::ProcessingInstruction);
  EXPECT_EQ(parsed->node(1).local_name(), "xml-stylesheet");
}

}  // namespace
}  // namespace quarn::xml
