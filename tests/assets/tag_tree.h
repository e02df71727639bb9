#pragma once
// A small reader of the tags of an XML text, enough to check how the built-in face is
// put together: the declaration, comments and elements with their attributes and
// nesting. Text between tags must be white space.

#include "base/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarn::testing {

struct Tag {
  enum class Kind { Declaration, Comment, Element };
  Kind kind = Kind::Element;
  std::string name;  // the element's name as written; empty for the others
  std::vector<std::pair<std::string, std::string>> attributes;  // values unescaped
  int parent = -1;             // index of the enclosing element, -1 at the top
  std::vector<int> children;   // indices, in document order
  std::string text;            // a comment's text

  std::optional<std::string_view> attribute(std::string_view attribute_name) const;
  // The attribute's value, or an empty text when it is missing.
  std::string_view operator[](std::string_view attribute_name) const;
};

// Every tag in document order.
Result<std::vector<Tag>> read_tag_tree(std::string_view text);

}  // namespace quarn::testing
