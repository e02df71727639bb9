/*
 * Fuzz entry that parses arbitrary bytes as XML and, on success, checks that each node's and
 * attribute's byte range lies inside the input and that every node's id attribute is found in an
 * IdIndex built from the document. Accessors whose results are discarded are called only so that a
 * crash or sanitizer fault inside them surfaces. A refused input must still carry a non-empty
 * error message.
 */
#include "core/svg/xml/id_index.h"
#include "core/svg/xml/parse.h"
#include "core/svg/xml/text_position.h"
#include "tests/fuzz/entry/fuzz_entries.h"

namespace quarn::fuzz {
namespace {

// A range passes only when it is not reversed and ends at or before the text's size; an empty
// range at the very end, such as {5, 5} for size 5, passes.
bool within(xml::ByteRange range, std::size_t size) {
  return range.start <= range.end && range.end <= size;
}

void visit_attributes(const xml::Node& node, std::size_t size) {
  for (const xml::Attribute attribute : node.attributes()) {
    check(within(attribute.range(), size), "an attribute's range lies in the text");
    check(within(attribute.value_range(), size), "an attribute value's range lies in the text");
    (void)attribute.local_name();
    (void)attribute.namespace_uri();
    (void)attribute.value();
    (void)attribute.is_namespace_declaration();
  }
}

}  // namespace

// Parses the input as XML; on success walks every node, attribute and id.
void xml_parser(std::string_view input) {
  const auto parsed = xml::parse(input);
  if (!parsed.ok()) {
    check(!parsed.error().message.empty(), "a refused text has a message");
    return;
  }
  const xml::Document& document = parsed.value();
  (void)xml::detail::position_of(input, input.size());
  const xml::IdIndex ids(document);
  for (const xml::Node node : document.nodes()) {
    check(within(node.range(), input.size()), "a node's range lies in the text");
    (void)node.namespace_uri();
    (void)node.text_content();
    visit_attributes(node, input.size());
    if (const auto id = node.attribute_value("id")) {
      const auto found = ids.find(*id);
      check(found.has_value(), "an id of the document is in its index");
    }
  }
}

}  // namespace quarn::fuzz
