#pragma once
// An attribute of an element in a parsed Document.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/svg/xml/byte_range.h"

namespace quarn::xml {

namespace detail {
struct DocumentData;
struct AttributeRecord;
}  // namespace detail

class Node;
template <class Handle, std::uint32_t (*Step)(const detail::DocumentData&, std::uint32_t)>
class HandleIterator;

// A small handle, cheap to copy, valid as long as its Document lives (moving the
// Document keeps it valid).
class Attribute {
 public:
  std::size_t index() const { return index_; }  // in the document's attribute order
  Node element() const;

  std::string_view local_name() const;      // "href" for xlink:href
  std::string_view prefix() const;          // "xlink" for xlink:href, "" without one
  std::string_view qualified_name() const;  // as written: "xlink:href"
  // The namespace name the prefix is bound to; "" for an attribute without a prefix
  // (attributes never take the default namespace).
  std::string_view namespace_uri() const;
  // xmlns="..." and xmlns:p="...", which bind namespaces rather than describe the element.
  bool is_namespace_declaration() const;

  // The value with references resolved and white space normalised as XML asks (a tab
  // or line break becomes a space).
  std::string_view value() const;
  // The value as written between the quotes, references unresolved.
  std::string_view raw_value() const;

  ByteRange range() const;        // from the name's first byte to just after the closing quote
  ByteRange value_range() const;  // between the quotes

  bool operator==(const Attribute& other) const {
    return data_ == other.data_ && index_ == other.index_;
  }

 private:
  friend class Node;
  template <class Handle, std::uint32_t (*Step)(const detail::DocumentData&, std::uint32_t)>
  friend class HandleIterator;

  Attribute(const detail::DocumentData* data, std::size_t index);
  const detail::AttributeRecord& record() const;

  const detail::DocumentData* data_;
  std::uint32_t index_;
};

}  // namespace quarn::xml
