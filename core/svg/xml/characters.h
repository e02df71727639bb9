#pragma once
// The character classes of XML 1.0 (fifth edition).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::xml::detail {

// Space, tab, line feed, carriage return.
inline bool is_xml_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool is_name_start_char(char32_t c);
bool is_name_char(char32_t c);
bool is_xml_char(char32_t c);

struct CharacterProblem {
  std::size_t offset;
  std::string message;
};

// The first byte that is no valid UTF-8 or no XML character, with a message
// describing it. Sets `ascii` to whether every byte is below 0x80.
std::optional<CharacterProblem> find_character_problem(std::string_view text, bool& ascii);

void append_utf8(std::vector<char>& out, char32_t c);

// Length of the XML name starting at `pos` (0 when no name starts there).
std::size_t name_length(std::string_view text, std::size_t pos);

}  // namespace quarn::xml::detail
