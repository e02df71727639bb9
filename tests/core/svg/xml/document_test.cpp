/*
 * Checks the XML Document and its Node and Attribute handles against one fixture holding every
 * kind of node, plus small texts for ids, line breaks, character references and namespace scopes.
 * Nodes are numbered in document order, starting with the Document node at 0. Each node has a byte
 * range into the original text, and names and decoded values are read back through the parsed
 * Document.
 */
#include "core/svg/xml/document.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/svg/xml/id_index.h"
#include "core/svg/xml/namespaces.h"
#include "core/svg/xml/parse.h"
#include "tests/core/svg/xml/byte_range_printer.h"

namespace quarn::xml {
namespace {

// Every kind of node, prefixed and default namespaces, entities from the internal
// subset and an attribute over two lines.
constexpr std::string_view fixture =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"svg11.dtd\" [\n"
    "  <!ENTITY ns_svg \"http://www.w3.org/2000/svg\">\n"
    "  <!ENTITY brand \"Quarn &amp; co\">\n"
    "  <!ELEMENT svg ANY>\n"
    "  <!ATTLIST svg width CDATA \"100\">\n"
    "  <!-- in the subset -->\n"
    "]>\n"
    "<!-- face -->\n"
    "<svg xmlns=\"&ns_svg;\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"\n"
    "     xmlns:q=\"urn:quarn\" width=\"300\"\n"
    "     height=\"200\">\n"
    "  <?render fast?>\n"
    "  <title>&brand; &#x263A;</title>\n"
    "  <q:vantrel q:size=\"90\" size='a&lt;b'/>\n"
    "  <use xlink:href=\"#g\" d=\"M 0 0\n       L 1 1\"/>\n"
    "  <text><![CDATA[1 < 2]]></text>\n"
    "</svg>\n"
    "<!-- after -->\n";

// Ranges are half-open [start, end) byte offsets. from lets a search start after an earlier match
// when the same needle occurs more than once.
ByteRange range_of(std::string_view needle, std::size_t from = 0) {
  const std::size_t start = fixture.find(needle, from);
  EXPECT_NE(start, std::string_view::npos) << needle;
  return {start, start + needle.size()};
}

// From the start of `first` to the end of `last` after it.
ByteRange span_of(std::string_view first, std::string_view last) {
  const ByteRange begin = range_of(first);
  // last is searched from the start of first, so '/>' finds the end of that same element.
  return {begin.start, range_of(last, begin.start).end};
}

class FixtureTest : public ::testing::Test {
 protected:
  // Each test gets its own parse of the fixture through this member initialiser.
  Document document = [] {
    Result<Document> parsed = parse(fixture);
    EXPECT_TRUE(parsed.ok()) << parsed.error().message;
    return std::move(parsed).value();
  }();

  // Returns the first element in document order with that qualified name. If there is none, it
  // records a failure and returns the root so the test can go on.
  Node element(std::string_view qualified_name) const {
    for (Node node : document.nodes()) {
      if (node.is_element() && node.qualified_name() == qualified_name) return node;
    }
    ADD_FAILURE() << "no element " << qualified_name;
    return document.root();
  }
};

TEST_F(FixtureTest, ListsEveryNodeInDocumentOrderWithItsRange) {
  struct Expected {
    NodeKind kind;
    ByteRange range;
  };
  // The XML declaration, the internal subset's declarations and comment, and the line breaks
  // outside the root element are not nodes. White space inside the root is; each run is located
  // after the markup just before it.
  const std::vector<Expected> expected = {
      {NodeKind::Document, {0, fixture.size()}},
      {NodeKind::Doctype, span_of("<!DOCTYPE", "]>")},
      {NodeKind::Comment, range_of("<!-- face -->")},
      {NodeKind::Element, span_of("<svg", "</svg>")},
      {NodeKind::Text, range_of("\n  ", range_of("height=\"200\">").end)},
      {NodeKind::ProcessingInstruction, range_of("<?render fast?>")},
      {NodeKind::Text, range_of("\n  ", range_of("<?render fast?>").end)},
      {NodeKind::Element, range_of("<title>&brand; &#x263A;</title>")},
      {NodeKind::Text, range_of("&brand; &#x263A;")},
      {NodeKind::Text, range_of("\n  ", range_of("</title>").end)},
      {NodeKind::Element, range_of("<q:vantrel q:size=\"90\" size='a&lt;b'/>")},
      {NodeKind::Text, range_of("\n  ", range_of("size='a&lt;b'/>").end)},
      {NodeKind::Element, span_of("<use", "/>")},
      {NodeKind::Text, range_of("\n  ", range_of("L 1 1\"/>").end)},
      {NodeKind::Element, range_of("<text><![CDATA[1 < 2]]></text>")},
      {NodeKind::CData, range_of("<![CDATA[1 < 2]]>")},
      {NodeKind::Text, range_of("\n", range_of("</text>").end)},
      {NodeKind::Comment, range_of("<!-- after -->")},
  };
  // There are 18 nodes in all, with indices 0 to 17.
  ASSERT_EQ(document.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Node node = document.node(i);
    EXPECT_EQ(node.index(), i);
    EXPECT_EQ(node.kind(), expected[i].kind) << "node " << i;
    EXPECT_EQ(node.range(), expected[i].range) << "node " << i;
  }
}

TEST_F(FixtureTest, GivesNamesAndTextsOfEveryKind) {
  EXPECT_EQ(document.node(1).local_name(), "svg");  // the doctype's root name
  EXPECT_EQ(document.node(2).text(), " face ");
  EXPECT_EQ(document.node(5).local_name(), "render");
  EXPECT_EQ(document.node(5).text(), "fast");
  // &brand; expands to text that itself holds &amp;, and both are decoded. The reference after it
  // gives a single character.
  EXPECT_EQ(element("title").text_content(), "Quarn & co \u263A");
  // CDATA content is kept as written, '<' included.
  EXPECT_EQ(element("text").first_child()->text(), "1 < 2");
  EXPECT_EQ(document.node(17).text(), " after ");
  EXPECT_EQ(document.document_element(), element("svg"));
}

TEST_F(FixtureTest, ResolvesDefaultAndPrefixedNamespaces) {
  const Node svg = element("svg");
  EXPECT_EQ(svg.namespace_uri(), namespaces::svg);
  EXPECT_EQ(element("title").namespace_uri(), namespaces::svg);

  const Node vantrel = element("q:vantrel");
  EXPECT_EQ(vantrel.prefix(), "q");
  EXPECT_EQ(vantrel.local_name(), "vantrel");
  EXPECT_EQ(vantrel.namespace_uri(), "urn:quarn");
  EXPECT_TRUE(vantrel.is_element_named("vantrel"));
  // Unprefixed attributes have no namespace; prefixed ones take their prefix's.
  EXPECT_EQ(vantrel.attribute_value("size"), "a<b");
  EXPECT_EQ(vantrel.attribute("urn:quarn", "size")->value(), "90");

  const Node use = element("use");
  // A lookup of href with no namespace does not find xlink:href.
  EXPECT_FALSE(use.attribute("href").has_value());
  EXPECT_EQ(use.attribute(namespaces::xlink, "href")->value(), "#g");

  // Namespace declarations are attributes in the xmlns namespace, found by the prefix they
  // declare.
  const std::optional<Attribute> declaration = svg.attribute(namespaces::xmlns, "xlink");
  ASSERT_TRUE(declaration.has_value());
  EXPECT_TRUE(declaration->is_namespace_declaration());
  EXPECT_FALSE(svg.attribute("width")->is_namespace_declaration());
}

TEST_F(FixtureTest, GivesAttributeRangesAndRawAndDecodedValues) {
  const Node svg = element("svg");
  std::vector<std::string_view> names;
  for (Attribute attribute : svg.attributes()) names.push_back(attribute.qualified_name());
  EXPECT_EQ(names, (std::vector<std::string_view>{"xmlns", "xmlns:xlink", "xmlns:q", "width",
                                                  "height"}));

  // The default declaration is found under the local name xmlns in that same namespace.
  const Attribute xmlns = *svg.attribute(namespaces::xmlns, "xmlns");
  // range covers the name through the closing quote; value_range covers only what lies between the
  // quotes. value expands the entity to the SVG namespace URI.
  EXPECT_EQ(xmlns.range(), range_of("xmlns=\"&ns_svg;\""));
  EXPECT_EQ(xmlns.value_range(), range_of("&ns_svg;"));
  EXPECT_EQ(xmlns.raw_value(), "&ns_svg;");
  EXPECT_EQ(xmlns.value(), namespaces::svg);
  EXPECT_EQ(xmlns.element(), svg);

  const Attribute height = *svg.attribute("height");
  EXPECT_EQ(height.range(), range_of("height=\"200\""));

  const Attribute size = *element("q:vantrel").attribute("size");
  EXPECT_EQ(size.range(), range_of("size='a&lt;b'"));
  EXPECT_EQ(size.raw_value(), "a&lt;b");

  // A value over two lines: its range covers both, its line break reads as a space.
  const Attribute path = *element("use").attribute("d");
  EXPECT_EQ(path.range(), range_of("d=\"M 0 0\n       L 1 1\""));
  EXPECT_EQ(path.raw_value(), "M 0 0\n       L 1 1");
  // The line break and the seven spaces after it become eight spaces.
  EXPECT_EQ(path.value(), "M 0 0        L 1 1");
}

TEST_F(FixtureTest, WalksTheTree) {
  const Node svg = element("svg");
  EXPECT_EQ(svg.parent(), document.root());
  EXPECT_FALSE(document.root().parent().has_value());

  std::vector<std::string_view> children;
  for (Node child : svg.children()) {
    if (child.is_element()) children.push_back(child.local_name());
  }
  EXPECT_EQ(children, (std::vector<std::string_view>{"title", "vantrel", "use", "text"}));

  const Node cdata = *element("text").first_child();
  std::vector<std::size_t> ancestors;
  for (Node ancestor : cdata.ancestors()) ancestors.push_back(ancestor.index());
  // Ancestors run from the nearest one up to the Document node at index 0.
  EXPECT_EQ(ancestors, (std::vector<std::size_t>{element("text").index(), svg.index(), 0}));

  // subtree_end is one past the last descendant. The svg subtree ends with node 16, the line break
  // after the text element, so the value is 17.
  EXPECT_EQ(svg.subtree_end(), document.size() - 1);  // the last comment is not below it
  EXPECT_TRUE(svg.is_ancestor_of(cdata));
  EXPECT_FALSE(cdata.is_ancestor_of(svg));
  EXPECT_FALSE(cdata.first_child().has_value());
  // The text element's next sibling is the line break before </svg>, which is the last child.
  EXPECT_FALSE(element("text").next_sibling()->next_sibling().has_value());
  EXPECT_TRUE(cdata.descendants().empty());
  // Unlike descendants, a subtree starts with the node itself.
  EXPECT_EQ(*svg.subtree().begin(), svg);
}

TEST_F(FixtureTest, HandlesStayValidWhenTheDocumentMoves) {
  const Node title = element("title");
  const std::string_view text = title.first_child()->text();  // decoded from entities
  // Handles and string views taken before the move still read the same data afterwards.
  Document moved = std::move(document);
  EXPECT_EQ(title.text_content(), "Quarn & co \u263A");
  EXPECT_EQ(text, "Quarn & co \u263A");
  EXPECT_EQ(moved.node(title.index()), title);
}

TEST(DocumentTest, FindsTheFirstElementWithAnIdWithoutNamespace) {
  constexpr std::string_view text =
      R"(<svg xmlns:q="urn:q"><g q:id="a"/><metadata><m id="a"/></metadata><g id="a"/></svg>)";
  // q:id is in a namespace and does not count. The m inside metadata comes before the later g, so
  // both lookups find m.
  Result<Document> parsed = parse(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  const Document& document = parsed.value();
  const IdIndex index(document);
  for (std::optional<Node> found : {document.find_by_id("a"), index.find("a")}) {
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->local_name(), "m");
  }
  EXPECT_FALSE(document.find_by_id("b").has_value());
  EXPECT_FALSE(index.find("b").has_value());
}

TEST(DocumentTest, NormalisesLineBreaksInTextButKeepsTheirRanges) {
  constexpr std::string_view text = "<a>one\r\ntwo\rthree<!--x\r\ny--></a>";
  Result<Document> parsed = parse(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  const Node line = parsed->node(2);
  EXPECT_EQ(line.text(), "one\ntwo\nthree");
  // <a> takes 3 bytes and the text 14, counting its CR LF and CR, so the range is [3, 17). The
  // decoded text has two LFs instead.
  EXPECT_EQ(line.range(), (ByteRange{3, 17}));
  EXPECT_EQ(parsed->node(3).text(), "x\ny");
}

TEST(DocumentTest, KeepsReferencesToCharactersAsTheyDecode) {
  Result<Document> parsed = parse("<a v=\"&#9;x&#10;&#xD;&quot;&apos;\">&#x10348;&gt;</a>");
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  const Node a = parsed->document_element();
  // References to tab, LF and CR stay those characters, unlike literal line breaks, which become
  // spaces. A reference above U+FFFF comes out as four UTF-8 bytes.
  EXPECT_EQ(a.attribute_value("v"), "\tx\n\r\"'");
  EXPECT_EQ(a.text_content(), "\xF0\x90\x8D\x88>");
}

TEST(DocumentTest, AcceptsNamespaceScopesThatEndWithTheirElement) {
  constexpr std::string_view text =
      R"(<a xmlns="urn:1"><b xmlns="" xmlns:p="urn:2"><p:c/></b><d/><p:e xmlns:p="urn:3"/></a>)";
  Result<Document> parsed = parse(text);
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  std::vector<std::string_view> uris;
  for (Node node : parsed->nodes()) {
    if (node.is_element()) uris.push_back(node.namespace_uri());
  }
  // b clears the default namespace and binds p to urn:2. d, after b, is back in urn:1, and p:e
  // takes the binding of p that its own element declares.
  EXPECT_EQ(uris, (std::vector<std::string_view>{"urn:1", "", "urn:2", "urn:1", "urn:3"}));
}

}  // namespace
}  // namespace quarn::xml
