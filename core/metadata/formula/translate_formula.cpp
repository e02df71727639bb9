#include "core/metadata/formula/translate_formula.h"

#include "core/settings/color_text.h"

#include <array>
#include <utility>

namespace quarn {
namespace {

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_alphanumeric(char c) { return is_ascii_letter(c) || is_ascii_digit(c); }
bool is_identifier_char(char c) { return is_ascii_alphanumeric(c) || c == '_' || c == ':'; }

// The engine operator a dialect keyword stands for, or an empty view.
std::string_view keyword_operator(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> keywords{{
      {"and", "&&"},
      {"or", "||"},
      {"not", "!"},
      {"lt", "<"},
      {"le", "<="},
      {"gt", ">"},
      {"ge", ">="},
  }};
  for (const auto& [keyword, op] : keywords) {
    if (word == keyword) return op;
  }
  return {};
}

// Copies the string-literal character at `pos` (with the character after a backslash)
// and gives the position after it; a double quote ends the literal.
std::size_t copy_string_char(std::string_view text, std::size_t pos, std::string& out,
                             bool& in_string) {
  const char c = text[pos];
  out += c;
  if (c == '"') in_string = false;
  if (c == '\\' && pos + 1 < text.size()) {
    out += text[pos + 1];
    return pos + 2;
  }
  return pos + 1;
}

// The word at `pos`, a keyword replaced by its operator; gives the position after it.
std::size_t translate_word(std::string_view text, std::size_t pos, std::string& out) {
  const std::string_view word = read_identifier(text, pos);
  const std::string_view op = keyword_operator(word);
  if (op.empty()) {
    out += word;
  } else {
    out += ' ';
    out += op;
    out += ' ';
  }
  return pos + word.size();
}

// "#" and the letters and digits after it at `pos`: six hex digits become an engine
// text literal, anything else is copied. Gives the position after the run.
std::size_t translate_color(std::string_view text, std::size_t pos, std::string& out) {
  std::size_t end = pos + 1;
  while (end < text.size() && is_ascii_alphanumeric(text[end])) ++end;
  const std::string_view literal = text.substr(pos, end - pos);
  const auto color = literal.size() == 7 ? parse_color(literal) : std::nullopt;
  if (color) {
    out += '"';
    out += format_color(*color);
    out += '"';
  } else {
    out += literal;
  }
  return end;
}

}  // namespace

std::string_view read_identifier(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && is_identifier_char(text[end])) ++end;
  return text.substr(pos, end - pos);
}

// Works on bytes: every character the dialect looks at is ASCII, and the bytes of
// other characters are never ASCII, so they are copied whole.
std::string translate_formula(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  bool in_string = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (in_string) {
      pos = copy_string_char(text, pos, out, in_string);
    } else if (c == '"') {
      out += c;
      in_string = true;
      ++pos;
    } else if (c == '$') {
      const std::string_view name = read_identifier(text, pos + 1);
      out += engine_variable_prefix;
      out += name;
      pos += 1 + name.size();
    } else if (is_ascii_letter(c)) {
      pos = translate_word(text, pos, out);
    } else if (c == '#') {
      pos = translate_color(text, pos, out);
    } else {
      out += c;
      ++pos;
    }
  }
  return out;
}

}  // namespace quarn
