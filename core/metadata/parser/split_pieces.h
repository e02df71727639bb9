#pragma once
// Cutting an attribute's text into the pieces between separator characters.

#include <string_view>
#include <vector>

namespace quarn::parser_detail {

using SeparatorTest = bool (*)(char32_t code_point);

// The pieces of `text` between the characters for which `is_separator` holds, in
// order; empty pieces (runs of separators, separators at either end) are dropped.
std::vector<std::string_view> split_pieces(std::string_view text, SeparatorTest is_separator);

}  // namespace quarn::parser_detail
