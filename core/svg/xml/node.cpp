/*
 * Implements node handles over the flat node array. Each record stores its parent, its next
 * sibling, the index just past its subtree and its attribute span, so a subtree is the contiguous
 * index range from a node to its subtree_end. Tree walks become either index ranges or steps
 * through parent and next_sibling links that stop at no_index.
 */
#include "core/svg/xml/node.h"

#include "core/svg/xml/records.h"

namespace quarn::xml {

Node::Node(const detail::DocumentData* data, std::size_t index)
    : data_(data), index_(static_cast<std::uint32_t>(index)) {}

const detail::NodeRecord& Node::record() const { return data_->nodes[index_]; }

NodeKind Node::kind() const { return record().kind; }

bool Node::is_element_named(std::string_view local_name) const {
  return is_element() && this->local_name() == local_name;
}

bool Node::is_text() const { return kind() == NodeKind::Text || kind() == NodeKind::CData; }

std::size_t Node::subtree_end() const { return record().subtree_end; }

bool Node::is_ancestor_of(const Node& other) const {
  // An ancestor's subtree is the span of indices after it: a node at 3 with a subtree_end of 7 is
  // an ancestor of nodes 4 to 6.
  return data_ == other.data_ && index_ < other.index_ && other.index_ < record().subtree_end;
}

std::string_view Node::local_name() const { return data_->local_name(record().name); }

std::string_view Node::prefix() const { return data_->prefix(record().name); }

std::string_view Node::qualified_name() const { return data_->qualified_name(record().name); }

std::string_view Node::namespace_uri() const { return data_->namespaces[record().namespace_id]; }

ByteRange Node::range() const { return {record().start, record().end}; }

std::string_view Node::text() const { return data_->text(record().value); }

std::string Node::text_content() const {
  std::string content;
  for (Node node : subtree()) {
    // Text and CDATA nodes at every depth are joined in document order; element boundaries add
    // nothing.
    if (node.is_text()) content += node.text();
  }
  return content;
}

std::optional<Node> Node::parent() const {
  if (record().parent == detail::no_index) return std::nullopt;
  return at(record().parent);
}

std::optional<Node> Node::first_child() const {
  // A subtree_end of index + 1 means the subtree holds only this node; otherwise the first child
  // comes right after it.
  if (record().subtree_end == index_ + 1) return std::nullopt;
  return at(index_ + 1);
}

std::optional<Node> Node::next_sibling() const {
  if (record().next_sibling == detail::no_index) return std::nullopt;
  return at(record().next_sibling);
}

ChildRange Node::children() const {
  // Children follow next_sibling links from the first child; no_index both marks a node without
  // children and ends the range.
  const std::uint32_t first = record().subtree_end == index_ + 1 ? detail::no_index : index_ + 1;
  return {{data_, first}, {data_, detail::no_index}};
}

NodeRange Node::descendants() const { return {{data_, index_ + 1}, {data_, record().subtree_end}}; }

NodeRange Node::subtree() const { return {{data_, index_}, {data_, record().subtree_end}}; }

AncestorRange Node::ancestors() const {
  return {{data_, record().parent}, {data_, detail::no_index}};
}

AttributeRange Node::attributes() const {
  const std::uint32_t first = record().first_attribute;
  // Each element's attributes are contiguous in the attribute array, so the range runs from first
  // to first plus count.
  return {{data_, first}, {data_, first + record().attribute_count}};
}

std::optional<Attribute> Node::attribute(std::string_view local_name) const {
  return attribute(std::string_view(), local_name);
}

std::optional<Attribute> Node::attribute(std::string_view namespace_uri,
                                         std::string_view local_name) const {
  for (Attribute attribute : attributes()) {
    // The one-argument overload passes an empty namespace, so it finds only attributes without a
    // namespace.
    if (attribute.local_name() == local_name && attribute.namespace_uri() == namespace_uri) {
      return attribute;
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> Node::attribute_value(std::string_view local_name) const {
  const std::optional<Attribute> found = attribute(local_name);
  if (!found) return std::nullopt;
  return found->value();
}

namespace detail {

std::uint32_t next_sibling_index(const DocumentData& data, std::uint32_t index) {
  return data.nodes[index].next_sibling;
}

std::uint32_t parent_index(const DocumentData& data, std::uint32_t index) {
  return data.nodes[index].parent;
}

}  // namespace detail
}  // namespace quarn::xml
