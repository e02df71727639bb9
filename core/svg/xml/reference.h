#pragma once
// Character and entity references: "&#38;", "&#x26;", "&amp;".

#include <cstddef>
#include <string_view>

#include "base/result.h"

namespace quarn::xml::detail {

struct Reference {
  enum class Kind { Character, Entity };
  Kind kind;
  char32_t code_point = 0;  // for a character reference
  std::string_view name;    // for an entity reference
  std::size_t length = 0;   // bytes from the "&" through the ";"
};

// Reads the reference whose "&" is at `pos`. The message of an error gives no position.
Result<Reference> read_reference(std::string_view text, std::size_t pos);

// The character of a predefined entity (amp, lt, gt, apos, quot), or 0.
char predefined_entity(std::string_view name);

}  // namespace quarn::xml::detail
