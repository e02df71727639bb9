#pragma once
// The debug form of a text: in double quotes, with a backslash before a double quote
// or a backslash, \t \r \n \0 for those control characters, and \u{hex} for every
// other character that does not print and for combining marks.

#include <string>
#include <string_view>

namespace quarn {

std::string quoted(std::string_view text);

// Appends the debug form of `text` to `out`.
void append_quoted(std::string& out, std::string_view text);

}  // namespace quarn
