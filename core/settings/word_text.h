#pragma once
// The text form of a word: the value of a Choice setting.

#include <optional>
#include <string>
#include <string_view>

namespace quarn {

// A non-empty text of "a"-"z", "0"-"9" and "_", with white space around it allowed;
// gives the text without that white space.
std::optional<std::string> parse_word(std::string_view text);

}  // namespace quarn
