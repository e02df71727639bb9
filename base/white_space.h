#pragma once
// The Unicode White_Space property, used for trimming texts and separating tokens.

#include <string_view>

namespace quarn {

bool is_white_space(char32_t code_point);

// `text` without the White_Space characters at its start and end.
std::string_view trim_white_space(std::string_view text);

}  // namespace quarn
