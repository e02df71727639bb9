#pragma once
// A parsed XML document: every node in document order in one flat array, every
// attribute in another, names and undecoded values viewed straight in the source text.
//
//   Result<xml::Document> parsed = xml::parse(text);
//   if (!parsed.ok()) return fail("Failed to parse SVG: {}", parsed.error().message);
//   const xml::Document& document = parsed.value();
//   for (xml::Node node : document.nodes())
//     if (node.is_element_named("vantrel")) ...
//
// The document refers to the text it was parsed from: keep the text alive and
// unchanged while the document (or any view taken from it) is in use. Byte ranges are
// offsets into that text. Node 0 is the document node; node and attribute handles stay
// valid when the Document is moved.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "core/svg/xml/node.h"

namespace quarn::xml {

namespace detail {
class Parser;
}  // namespace detail

// Made by parse().
class Document {
 public:
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  Node root() const { return node(0); }              // the document node
  Node document_element() const;                      // the one top-level element
  std::size_t size() const;                           // nodes, the document node included
  Node node(std::size_t index) const { return Node(data_.get(), index); }
  NodeRange nodes() const { return root().subtree(); }     // every node in document order
  std::string_view source() const;

  // The first element in document order whose "id" attribute (without a namespace)
  // equals `id` byte for byte. A linear walk; IdIndex answers many such questions.
  std::optional<Node> find_by_id(std::string_view id) const;

 private:
  friend class detail::Parser;
  explicit Document(std::unique_ptr<detail::DocumentData> data);

  std::unique_ptr<detail::DocumentData> data_;
};

}  // namespace quarn::xml
