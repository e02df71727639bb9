/*
 * Classifies code points as XML name-start, name and document characters, checks a whole text for
 * bytes that are no UTF-8 or no XML character, and measures names. ASCII code points are answered
 * from a table built at compile time, and others fall back to a linear search over code point
 * ranges.
 */
#include "core/svg/xml/characters.h"

#include <array>
#include <fmt/format.h>

#include "base/utf8.h"

namespace quarn::xml::detail {
namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

constexpr CodeRange name_start_ranges[] = {
    {0xC0, 0xD6},       {0xD8, 0xF6},       {0xF8, 0x2FF},     {0x370, 0x37D},
    {0x37F, 0x1FFF},    {0x200C, 0x200D},   {0x2070, 0x218F},  {0x2C00, 0x2FEF},
    {0x3001, 0xD7FF},   {0xF900, 0xFDCF},   {0xFDF0, 0xFFFD},  {0x10000, 0xEFFFF},
};

// This is a linear scan; only non-ASCII characters reach it.
bool in_ranges(char32_t c, const auto& ranges) {
  for (const CodeRange& range : ranges) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

constexpr bool is_ascii_name_start(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

constexpr bool is_ascii_name_char(char32_t c) {
  return is_ascii_name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// For every byte: 1 when it is an ASCII name character, 2 when it also starts a name.
constexpr std::array<unsigned char, 128> ascii_name_table = [] {
  std::array<unsigned char, 128> table{};
  for (char32_t c = 0; c < 128; ++c) {
    // Start characters are tested first because each of them is also a name character, so they get
    // 2 rather than 1.
    if (is_ascii_name_start(c)) {
      table[c] = 2;
    } else if (is_ascii_name_char(c)) {
      table[c] = 1;
    }
  }
  return table;
}();

}  // namespace

bool is_name_start_char(char32_t c) {
  // For example, '-' maps to 1, so it may continue a name but not begin one.
  if (c < 0x80) return ascii_name_table[c] == 2;
  return in_ranges(c, name_start_ranges);
}

bool is_name_char(char32_t c) {
  if (c < 0x80) return ascii_name_table[c] != 0;
  return c == 0xB7 || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040) ||
         in_ranges(c, name_start_ranges);
}

bool is_xml_char(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

std::optional<CharacterProblem> find_character_problem(std::string_view text, bool& ascii) {
  ascii = true;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t pos = 0; pos < text.size();) {
    const unsigned char byte = bytes[pos];
    // Printable ASCII needs no decoding; control bytes still go through decode so that is_xml_char
    // can refuse them.
    if (byte >= 0x20 && byte < 0x80) {
      ++pos;
      continue;
    }
    const utf8::Decoded decoded = utf8::decode(text, pos);
    // decode gives utf8::replacement both for broken bytes and for a replacement character
    // actually written; the byte comparison keeps the written one accepted.
    if (decoded.code_point == utf8::replacement && text.substr(pos, 3) != "\xEF\xBF\xBD") {
      return CharacterProblem{pos, "the text is not valid UTF-8"};
    }
    if (!is_xml_char(decoded.code_point)) {
      return CharacterProblem{
          pos, fmt::format("the character U+{:04X} is not allowed in XML",
                           static_cast<std::uint32_t>(decoded.code_point))};
    }
    // Only bytes of 0x80 and above clear the flag; tabs and line breaks go through decode yet stay
    // ASCII.
    if (byte >= 0x80) ascii = false;
    pos += decoded.length;
  }
  return std::nullopt;
}

void append_utf8(std::vector<char>& out, char32_t c) {
  std::string encoded;
  utf8::append(encoded, c);
  out.insert(out.end(), encoded.begin(), encoded.end());
}

std::size_t name_length(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size()) {
    const auto byte = static_cast<unsigned char>(text[end]);
    char32_t c = byte;
    std::size_t length = 1;
    if (byte >= 0x80) {
      const utf8::Decoded decoded = utf8::decode(text, end);
      c = decoded.code_point;
      length = decoded.length;
    }
    // The first character is held to the stricter start rule, so a name cannot open with an ASCII
    // digit, '-' or '.'.
    const bool ok = end == pos ? is_name_start_char(c) : is_name_char(c);
    if (!ok) break;
    end += length;
  }
  return end - pos;
}

}  // namespace quarn::xml::detail
