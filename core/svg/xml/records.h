#pragma once
// The flat storage behind a Document: one record per node in document order and one
// per attribute, each element's attributes side by side. Offsets are 32-bit; the
// parser refuses texts that do not fit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/svg/xml/handle_range.h"
#include "core/svg/xml/node_kind.h"

namespace quarn::xml::detail {

// A text stored either in the source (the common case: nothing to decode) or in the
// buffer of decoded texts.
struct TextRef {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  bool decoded = false;
};

// A qualified name in the source; its prefix is the bytes before the colon.
struct NameRef {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  std::uint32_t prefix_length = 0;  // 0 without a prefix
};

struct NodeRecord {
  std::uint32_t parent = no_index;
  std::uint32_t next_sibling = no_index;
  std::uint32_t subtree_end = 0;  // one past the last node below this one
  std::uint32_t first_attribute = 0;
  std::uint32_t attribute_count = 0;
  std::uint32_t namespace_id = 0;  // 0: no namespace
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  NameRef name;
  TextRef value;
  NodeKind kind = NodeKind::Document;
};

struct AttributeRecord {
  std::uint32_t element = 0;
  std::uint32_t start = 0;  // the name's first byte
  std::uint32_t end = 0;    // one past the closing quote
  std::uint32_t value_start = 0;
  std::uint32_t value_end = 0;
  std::uint32_t namespace_id = 0;
  NameRef name;
  TextRef value;
};

struct DocumentData {
  std::string_view source;
  std::vector<NodeRecord> nodes;
  std::vector<AttributeRecord> attributes;
  std::vector<char> decoded;            // decoded texts, referred to by TextRef
  std::vector<std::string> namespaces;  // by namespace id; id 0 is "" (no namespace)
  std::uint32_t document_element = 0;

  std::string_view text(const TextRef& ref) const {
    const char* base = ref.decoded ? decoded.data() : source.data();
    return {base + ref.offset, ref.length};
  }
  std::string_view qualified_name(const NameRef& name) const {
    return source.substr(name.offset, name.length);
  }
  std::string_view prefix(const NameRef& name) const {
    return source.substr(name.offset, name.prefix_length);
  }
  std::string_view local_name(const NameRef& name) const {
    const std::uint32_t skip = name.prefix_length == 0 ? 0 : name.prefix_length + 1;
    return source.substr(name.offset + skip, name.length - skip);
  }
};

}  // namespace quarn::xml::detail
