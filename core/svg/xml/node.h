#pragma once
// A node of a parsed Document, with the ranges that walk the tree from it.
//
// Nodes are stored in document order, so the nodes below a node are the ones that
// follow it up to its subtree_end():
//
//   for (xml::Node node : element.descendants())
//     if (node.is_element() && node.local_name() == "stop") ...
//
// Elements are compared by local name where the namespace does not matter; attributes
// are looked up by local name without a namespace (`attribute("id")` does not find
// "foo:id") or by namespace name and local name.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/svg/xml/attribute.h"
#include "core/svg/xml/byte_range.h"
#include "core/svg/xml/handle_range.h"
#include "core/svg/xml/node_kind.h"

namespace quarn::xml {

namespace detail {
struct NodeRecord;
}  // namespace detail

class Document;
class Node;

// Nodes with consecutive indices, in document order.
using NodeRange = HandleRange<HandleIterator<Node, detail::next_index>>;
// The children of a node, first to last.
using ChildRange = HandleRange<HandleIterator<Node, detail::next_sibling_index>>;
// The parent, its parent and so on up to and including the document node.
using AncestorRange = HandleRange<HandleIterator<Node, detail::parent_index>>;
// The attributes of an element in the order written.
using AttributeRange = HandleRange<HandleIterator<Attribute, detail::next_index>>;

// A small handle, cheap to copy, valid as long as its Document lives (moving the
// Document keeps it valid).
class Node {
 public:
  NodeKind kind() const;
  bool is_element() const { return kind() == NodeKind::Element; }
  // An element with this local name, whatever its namespace.
  bool is_element_named(std::string_view local_name) const;
  // Text or CDATA.
  bool is_text() const;

  std::size_t index() const { return index_; }        // position in document order
  std::size_t subtree_end() const;                    // one past the last node below
  bool is_ancestor_of(const Node& other) const;

  // Names: of an element as written ("svg:rect": prefix "svg", local name "rect"); the
  // target of a processing instruction; the root name of a document type declaration;
  // "" for other nodes.
  std::string_view local_name() const;
  std::string_view prefix() const;
  std::string_view qualified_name() const;
  // The namespace name of an element ("" when it has none).
  std::string_view namespace_uri() const;

  // For an element from its "<" to just after the ">" of its end tag (or of its
  // self-closing start tag); for every other node its markup or text as written; for
  // the document the whole text.
  ByteRange range() const;

  // Text and CDATA: the characters with references resolved and line breaks
  // normalised to "\n"; comment: the text between "<!--" and "-->"; processing
  // instruction: the text after the target; "" for other nodes.
  std::string_view text() const;
  // All text and CDATA below this node (or the node's own text), in document order.
  std::string text_content() const;

  std::optional<Node> parent() const;
  std::optional<Node> first_child() const;
  std::optional<Node> next_sibling() const;
  ChildRange children() const;
  NodeRange descendants() const;  // every node below this one, in document order
  NodeRange subtree() const;      // this node, then its descendants
  AncestorRange ancestors() const;

  AttributeRange attributes() const;  // empty for everything but elements
  // The attribute with this local name and no namespace.
  std::optional<Attribute> attribute(std::string_view local_name) const;
  // The attribute with this namespace name and local name.
  std::optional<Attribute> attribute(std::string_view namespace_uri,
                                     std::string_view local_name) const;
  // The decoded value of attribute(local_name).
  std::optional<std::string_view> attribute_value(std::string_view local_name) const;

  bool operator==(const Node& other) const {
    return data_ == other.data_ && index_ == other.index_;
  }

 private:
  friend class Document;
  friend class Attribute;
  template <class Handle, std::uint32_t (*Step)(const detail::DocumentData&, std::uint32_t)>
  friend class HandleIterator;

  Node(const detail::DocumentData* data, std::size_t index);
  const detail::NodeRecord& record() const;
  Node at(std::uint32_t index) const { return Node(data_, index); }

  const detail::DocumentData* data_;
  std::uint32_t index_;
};

}  // namespace quarn::xml
