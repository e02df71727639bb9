#pragma once
// Decoding and encoding of UTF-8 text one code point at a time.

#include <cstddef>
#include <string>
#include <string_view>

namespace quarn::utf8 {

inline constexpr char32_t replacement = 0xFFFD;

struct Decoded {
  char32_t code_point;  // `replacement` for a malformed sequence
  std::size_t length;   // bytes taken, at least 1
};

// Decodes the code point starting at byte `pos` (which must be inside `text`).
Decoded decode(std::string_view text, std::size_t pos);

// Decodes the code point that ends just before byte `end` (which must be above 0).
Decoded decode_before(std::string_view text, std::size_t end);

void append(std::string& out, char32_t code_point);

bool is_valid(std::string_view text);

}  // namespace quarn::utf8
