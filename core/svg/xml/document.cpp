/*
 * Holds the parsed storage behind a unique pointer, so moving a Document keeps the DocumentData at
 * one address and the node handles pointing at it stay valid.
 */
#include "core/svg/xml/document.h"

#include <utility>

#include "core/svg/xml/records.h"

namespace quarn::xml {

Document::Document(std::unique_ptr<detail::DocumentData> data) : data_(std::move(data)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

std::size_t Document::size() const { return data_->nodes.size(); }

std::string_view Document::source() const { return data_->source; }

Node Document::document_element() const { return node(data_->document_element); }

std::optional<Node> Document::find_by_id(std::string_view id) const {
  for (Node node : nodes()) {
    if (!node.is_element()) continue;
    // attribute_value looks only at an id without a namespace; for an element with no such id it
    // gives nothing, which never equals `id`.
    if (node.attribute_value("id") == id) return node;
  }
  return std::nullopt;
}

}  // namespace quarn::xml
