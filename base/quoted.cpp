#include "base/quoted.h"

#include "base/utf8.h"

#include <fmt/format.h>
#include <unicode/uchar.h>

namespace quarn {
namespace {

bool prints(char32_t c) {
  // A plain space is let through before the switch, because as a space separator it would
  // otherwise be escaped.
  if (c == U' ') return true;
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SPACE_SEPARATOR:
      return false;
    default:
      return true;
  }
}

bool needs_escape(char32_t c) {
  // Combining marks are escaped so that they are not drawn onto the character or quote in front of
  // them.
  return !prints(c) || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_GRAPHEME_EXTEND);
}

}  // namespace

void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Decoded d = utf8::decode(text, pos);
    switch (d.code_point) {
      case U'"': out += "\\\""; break;
      case U'\\': out += "\\\\"; break;
      case U'\t': out += "\\t"; break;
      case U'\r': out += "\\r"; break;
      case U'\n': out += "\\n"; break;
      case U'\0': out += "\\0"; break;
      default:
        if (d.code_point < 0x80 && d.code_point >= 0x20 && d.code_point != 0x7F) {
          out += static_cast<char>(d.code_point);
        } else if (needs_escape(d.code_point)) {
          fmt::format_to(std::back_inserter(out), "\\u{{{:x}}}", static_cast<std::uint32_t>(d.code_point));
        } else {
          out.append(text.substr(pos, d.length));
        }
    }
    pos += d.length;
  }
  out += '"';
}

std::string quoted(std::string_view text) {
  std::string out;
  // The reserve covers the two quotes; escapes can still make the text grow.
  out.reserve(text.size() + 2);
  append_quoted(out, text);
  return out;
}

}  // namespace quarn
