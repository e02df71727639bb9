/*
 * Parses a character or entity reference starting at an '&', giving its code point or name and how
 * many source bytes it spans; predefined_entity maps the five built-in entity names to their
 * characters.
 */
#include "core/svg/xml/reference.h"

#include <algorithm>

#include "core/svg/xml/characters.h"

namespace quarn::xml::detail {
namespace {

int digit_value(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  // Letters pass the range checks above but are refused once their value reaches the base, so 'b'
  // (11) is not a digit in base 10.
  return value < base ? value : -1;
}

Result<Reference> read_character_reference(std::string_view text, std::size_t pos) {
  std::size_t end = pos + 2;  // after "&#"
  int base = 10;
  // Only a lower-case 'x' selects hexadecimal: "&#x26;" reads 0x26 with length 6.
  if (end < text.size() && text[end] == 'x') {
    base = 16;
    ++end;
  }
  const std::size_t digits = end;
  char32_t value = 0;
  while (end < text.size() && digit_value(text[end], base) >= 0) {
    // Stop growing once out of range; the value is refused below either way.
    if (value <= 0x10FFFF) value = value * base + digit_value(text[end], base);
    ++end;
  }
  if (end == digits || end >= text.size() || text[end] != ';' || !is_xml_char(value)) {
    // The message shows the reference through the byte that stopped it, for example "&#12a" when
    // the ';' is missing.
    const std::size_t shown = std::min(end + 1, text.size()) - pos;
    return fail("{} is not a valid character reference", text.substr(pos, shown));
  }
  return Reference{Reference::Kind::Character, value, {}, end + 1 - pos};
}

}  // namespace

Result<Reference> read_reference(std::string_view text, std::size_t pos) {
  if (pos + 1 < text.size() && text[pos + 1] == '#') return read_character_reference(text, pos);
  const std::size_t length = name_length(text, pos + 1);
  if (length == 0) return fail("'&' must begin a reference such as &amp; or &#38;");
  const std::size_t end = pos + 1 + length;
  if (end >= text.size() || text[end] != ';') {
    return fail("the reference {} is missing its ';'", text.substr(pos, length + 1));
  }
  // The length counts the '&' and the ';' around the name, so "&amp;" gives 5.
  return Reference{Reference::Kind::Entity, 0, text.substr(pos + 1, length), length + 2};
}

char predefined_entity(std::string_view name) {
  if (name == "amp") return '&';
  if (name == "lt") return '<';
  if (name == "gt") return '>';
  if (name == "apos") return '\'';
  if (name == "quot") return '"';
  return 0;
}

}  // namespace quarn::xml::detail
