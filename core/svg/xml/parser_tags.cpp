/*
 * Reads start and end tags and applies namespaces. parse_start_tag adds the element node and
 * collects its attributes into data_->attributes. open_element then binds the element's xmlns
 * attributes, resolves the prefixes of the element and its attributes, and checks for repeated
 * attributes, in that order, because resolving needs the bindings and the check compares resolved
 * ids. Bindings live in scope_ and are undone to a mark when the element closes, at once for '/>'
 * or otherwise in parse_end_tag. Namespace URIs are interned to small ids shared by elements and
 * attributes.
 */
#include <algorithm>
#include <tuple>

#include "core/svg/xml/characters.h"
#include "core/svg/xml/namespaces.h"
#include "core/svg/xml/parse.h"
#include "core/svg/xml/parser.h"

namespace quarn::xml::detail {
namespace {

// The id the constructor gives xmlns, as the third namespace interned.
constexpr std::uint32_t xmlns_namespace_id = 2;

}  // namespace

bool Parser::parse_start_tag() {
  // start is the '<', and pos_ moves past it.
  const std::size_t start = pos_++;
  NameRef name;
  if (!read_qualified_name(name)) return false;
  const std::string_view written = data_->qualified_name(name);
  // open_ counts the document as well, so an element at nesting level n sees size n: the root sees
  // 1, and an element 1025 levels deep is the first one refused.
  if (open_.size() > max_depth) {
    return fail_at(start, "elements are nested more than {} levels deep", max_depth);
  }
  // The node is added before its attributes are read, so the first_attribute set by add_node
  // matches the first attribute pushed.
  const std::uint32_t element = add_node(NodeKind::Element, start);
  data_->nodes[element].name = name;
  bool empty = false;
  while (true) {
    const bool spaced = skip_spaces();
    if (at_end()) return fail_at(start, "the start tag <{}> is not closed", written);
    if (text_[pos_] == '>') {
      ++pos_;
      break;
    }
    if (looking_at("/>")) {
      pos_ += 2;
      empty = true;
      break;
    }
    // Attributes must be separated from the name and from each other by a space.
    if (!spaced) return fail_at(pos_, "expected a space, '>' or '/>' in the start tag <{}>", written);
    if (!parse_attribute(element)) return false;
  }
  return open_element(element, empty);
}

bool Parser::parse_attribute(std::uint32_t element) {
  AttributeRecord attribute;
  attribute.element = element;
  attribute.start = static_cast<std::uint32_t>(pos_);
  if (!read_qualified_name(attribute.name)) return false;
  skip_spaces();
  if (at_end() || text_[pos_] != '=') {
    return fail_at(pos_, "expected '=' after the attribute name {}",
                   data_->qualified_name(attribute.name));
  }
  ++pos_;
  skip_spaces();
  std::string_view value;
  if (!read_quoted(value)) return false;
  attribute.end = static_cast<std::uint32_t>(pos_);
  // pos_ is just past the closing quote. For a="xy" at offset 0, pos_ is 6, value_end is 5 (the
  // quote) and value_start is 3.
  attribute.value_start = static_cast<std::uint32_t>(pos_ - 1 - value.size());
  attribute.value_end = static_cast<std::uint32_t>(pos_ - 1);
  // A decoding failure leaves the attribute unpushed.
  if (!decode_attribute_value(attribute.value_start, attribute.value_end, attribute.value)) {
    return false;
  }
  data_->attributes.push_back(attribute);
  ++data_->nodes[element].attribute_count;
  return true;
}

bool Parser::open_element(std::uint32_t element, bool empty) {
  // The mark is taken before binding, so restoring it later drops exactly this element's bindings.
  const std::size_t mark = scope_.mark();
  // Bindings come first so that an element's own xmlns attributes apply to its own name and
  // attributes.
  if (!bind_namespaces(element) || !resolve_names(element) || !check_unique_attributes(element)) {
    return false;
  }
  if (empty) {
    // A self-closing element opens no scope for children, so its bindings end here; subtree_end
    // stays as add_node set it.
    scope_.restore(mark);
    data_->nodes[element].end = static_cast<std::uint32_t>(pos_);
    return true;
  }
  open_.push_back({element, no_index, mark});
  return true;
}

bool Parser::parse_end_tag() {
  const std::size_t start = pos_;
  pos_ += 2;
  const std::size_t length = name_length(text_, pos_);
  if (length == 0) return fail_at(pos_, "expected a name after '</'");
  const std::string_view name = text_.substr(pos_, length);
  pos_ += length;
  skip_spaces();
  if (at_end() || text_[pos_] != '>') return fail_at(pos_, "expected '>' to end </{}", name);
  ++pos_;
  // parse_content calls this only while an element is open, so back() is always an element.
  const OpenElement open = open_.back();
  NodeRecord& record = data_->nodes[open.node];
  const std::string_view expected = data_->qualified_name(record.name);
  // Names are compared as written, prefix included: <a:x> closed by </b:x> fails even when both
  // prefixes name the same namespace.
  if (name != expected) {
    return fail_at(start, "the end tag </{}> does not match the start tag <{}>", name, expected);
  }
  record.end = static_cast<std::uint32_t>(pos_);
  // Every node added since the start tag lies below this element, so the current node count is one
  // past its last descendant.
  record.subtree_end = static_cast<std::uint32_t>(data_->nodes.size());
  scope_.restore(open.namespace_mark);
  open_.pop_back();
  return true;
}

bool Parser::bind_namespaces(std::uint32_t element) {
  const NodeRecord& node = data_->nodes[element];
  for (std::uint32_t i = 0; i < node.attribute_count; ++i) {
    const AttributeRecord& attribute = data_->attributes[node.first_attribute + i];
    // The decoded value is used, so references inside the URI are already resolved.
    const std::string_view uri = data_->text(attribute.value);
    const bool is_default = data_->qualified_name(attribute.name) == "xmlns";
    if (!is_default && data_->prefix(attribute.name) != "xmlns") continue;
    const std::string_view prefix = is_default ? "" : data_->local_name(attribute.name);
    // Rebinding xml to its own namespace is allowed and changes nothing, because it is bound from
    // the start.
    if (prefix == "xml" && uri == namespaces::xml) continue;
    if (prefix == "xml" || prefix == "xmlns") {
      return fail_at(attribute.start, "the prefix {} is reserved", prefix);
    }
    if (uri == namespaces::xml || uri == namespaces::xmlns) {
      return fail_at(attribute.start, "the namespace {} is reserved", uri);
    }
    // An empty default namespace is accepted and binds the default prefix to id 0, the empty
    // namespace.
    if (!is_default && uri.empty()) {
      return fail_at(attribute.start, "the prefix {} cannot be bound to an empty namespace", prefix);
    }
    scope_.bind(prefix, intern_namespace(uri));
  }
  return true;
}

bool Parser::resolve_names(std::uint32_t element) {
  NodeRecord& node = data_->nodes[element];
  // An unprefixed element looks up the empty prefix.
  const std::optional<std::uint32_t> element_namespace = scope_.lookup(data_->prefix(node.name));
  if (!element_namespace) {
    // node.start + 1 points at the name, just past the '<'.
    return fail_at(node.start + 1, "the prefix {} is not bound to a namespace",
                   data_->prefix(node.name));
  }
  node.namespace_id = *element_namespace;
  for (std::uint32_t i = 0; i < node.attribute_count; ++i) {
    AttributeRecord& attribute = data_->attributes[node.first_attribute + i];
    const std::string_view prefix = data_->prefix(attribute.name);
    // xmlns attributes get the xmlns id without a lookup, because bind_namespaces never binds that
    // prefix in scope_.
    if (prefix == "xmlns" || data_->qualified_name(attribute.name) == "xmlns") {
      attribute.namespace_id = xmlns_namespace_id;
      continue;
    }
    // Unprefixed attributes are not placed in the default namespace, so they are left as they were
    // created.
    if (prefix.empty()) continue;
    const std::optional<std::uint32_t> found = scope_.lookup(prefix);
    if (!found) return fail_at(attribute.start, "the prefix {} is not bound to a namespace", prefix);
    attribute.namespace_id = *found;
  }
  return true;
}

// Sorts the attributes by their written name and by namespace and local name (ties by
// position, so that the later of two equal ones is reported).
bool Parser::check_unique_attributes(std::uint32_t element) {
  const NodeRecord& node = data_->nodes[element];
  // With fewer than two attributes nothing can be repeated.
  if (node.attribute_count < 2) return true;
  const auto& attributes = data_->attributes;
  // scratch_ is reused from element to element to hold attribute indices. The first pass finds the
  // same written name twice. The second finds names that differ as written but share namespace and
  // local name, such as a:x and b:x with both prefixes bound to one URI.
  scratch_.clear();
  for (std::uint32_t i = 0; i < node.attribute_count; ++i) scratch_.push_back(node.first_attribute + i);
  const auto written = [&](std::uint32_t i) {
    return std::tuple(data_->qualified_name(attributes[i].name), i);
  };
  std::sort(scratch_.begin(), scratch_.end(), [&](auto a, auto b) { return written(a) < written(b); });
  for (std::size_t i = 1; i < scratch_.size(); ++i) {
    if (std::get<0>(written(scratch_[i - 1])) == std::get<0>(written(scratch_[i]))) {
      return fail_at(attributes[scratch_[i]].start, "the attribute {} is given twice",
                     std::get<0>(written(scratch_[i])));
    }
  }
  const auto expanded = [&](std::uint32_t i) {
    return std::tuple(attributes[i].namespace_id, data_->local_name(attributes[i].name), i);
  };
  std::sort(scratch_.begin(), scratch_.end(), [&](auto a, auto b) { return expanded(a) < expanded(b); });
  for (std::size_t i = 1; i < scratch_.size(); ++i) {
    const auto [first_namespace, first_name, first] = expanded(scratch_[i - 1]);
    const auto [namespace_id, name, index] = expanded(scratch_[i]);
    if (first_namespace == namespace_id && first_name == name) {
      return fail_at(attributes[index].start, "the attributes {} and {} are the same attribute",
                     data_->qualified_name(attributes[first].name),
                     data_->qualified_name(attributes[index].name));
    }
  }
  return true;
}

// Ids are positions in data_->namespaces, because a URI is appended only when it is new. After the
// three built-in namespaces, the first new URI gets 3, and every later use of that URI gets the
// same id.
std::uint32_t Parser::intern_namespace(std::string_view uri) {
  const auto [found, added] = namespace_ids_.try_emplace(
      std::string(uri), static_cast<std::uint32_t>(data_->namespaces.size()));
  if (added) data_->namespaces.emplace_back(uri);
  return found->second;
}

}  // namespace quarn::xml::detail
