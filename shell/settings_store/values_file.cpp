/*
 * Writes and reads the line-based text of a key's values. encode_values writes the header, one
 * escaped line per value and the closing line. decode_values takes the text one line at a time
 * with take_line and splits each value line at its first two spaces, parsing type, data and name
 * apart. It stops at the first bad line, at two names that fold to the same key, or at any text
 * after the closing line.
 */
#include "shell/settings_store/values_file.h"

#include "shell/settings_store/registry_name.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <unordered_set>

namespace quarn::registry {
namespace {

constexpr std::string_view header_line = "vantrel-registry-values 1";
constexpr std::string_view end_line = "end";

// Bytes from 0x80 up pass unescaped, so UTF-8 names stay readable. Escaping the line break is what
// keeps each value on one line.
bool needs_escape(unsigned char byte) { return byte < 0x20 || byte == 0x7F || byte == '\\'; }

void append_name(std::string& out, std::string_view name) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (needs_escape(byte)) {
      // A tab comes out as \x09 and a backslash as \x5c. Spaces stay raw, which the reader allows
      // because a name runs to the end of its line.
      fmt::format_to(std::back_inserter(out), "\\x{:02x}", byte);
    } else {
      out += c;
    }
  }
}

void append_data(std::string& out, std::span<const std::uint8_t> data) {
  if (data.empty()) {
    // The dash keeps the data field from being empty, so the first two spaces of every value line
    // are always the separators the reader splits at.
    out += '-';
    return;
  }
  constexpr std::string_view digits = "0123456789abcdef";
  out.reserve(out.size() + 2 * data.size());
  for (const std::uint8_t byte : data) {
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
  }
}

std::optional<std::uint8_t> hex_byte(std::string_view two_digits) {
  std::uint8_t byte = 0;
  const char* end = two_digits.data() + two_digits.size();
  // Base 16 accepts upper- and lower-case digits, and the whole two-character view must be
  // consumed, so "4g" or a sign fails.
  const auto [ptr, ec] = std::from_chars(two_digits.data(), end, byte, 16);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return byte;
}

std::optional<std::uint32_t> parse_type(std::string_view digits) {
  std::uint32_t type = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, type);
  // A type beyond the uint32 range gives result_out_of_range and fails. Leading zeros are
  // accepted, so "007" reads as 7.
  if (digits.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return type;
}

std::optional<std::vector<std::uint8_t>> parse_data(std::string_view hex) {
  std::vector<std::uint8_t> data;
  if (hex == "-") return data;
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  data.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const auto byte = hex_byte(hex.substr(i, 2));
    if (!byte) return std::nullopt;
    data.push_back(*byte);
  }
  return data;
}

std::optional<std::string> parse_name(std::string_view escaped) {
  std::string name;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    const auto byte = static_cast<unsigned char>(escaped[i]);
    if (byte != '\\') {
      if (needs_escape(byte)) return std::nullopt;
      name += escaped[i];
      continue;
    }
    // An escape needs four characters from the backslash: "\x" and two hex digits, which hex_byte
    // checks. Any byte may be written this way, so "\x41" also reads as "A".
    if (escaped.substr(i + 1, 1) != "x" || escaped.size() - i < 4) return std::nullopt;
    const auto value = hex_byte(escaped.substr(i + 2, 2));
    if (!value) return std::nullopt;
    name += static_cast<char>(*value);
    i += 3;
  }
  if (!is_valid_name(name)) return std::nullopt;
  return name;
}

std::optional<StoredValue> parse_value_line(std::string_view line) {
  // "1 - a b" reads as type 1, no data and the name "a b", since the name takes everything after
  // the second space.
  const std::size_t type_end = line.find(' ');
  if (type_end == std::string_view::npos) return std::nullopt;
  const std::size_t data_end = line.find(' ', type_end + 1);
  if (data_end == std::string_view::npos) return std::nullopt;
  const auto type = parse_type(line.substr(0, type_end));
  auto data = parse_data(line.substr(type_end + 1, data_end - type_end - 1));
  auto name = parse_name(line.substr(data_end + 1));
  if (!type || !data || !name) return std::nullopt;
  return StoredValue{std::move(*name), *type, std::move(*data)};
}

// Splits off the line at the start of `text`; nothing when it has no line break.
std::optional<std::string_view> take_line(std::string_view& text) {
  // A last line without a line break is never returned, so a text cut before its final newline
  // fails as unended. A "\r" before the break stays part of the line.
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

}  // namespace

std::string encode_values(std::span<const StoredValue> values) {
  std::string out{header_line};
  out += '\n';
  for (const StoredValue& value : values) {
    fmt::format_to(std::back_inserter(out), "{} ", value.type);
    append_data(out, value.data);
    out += ' ';
    append_name(out, value.name);
    out += '\n';
  }
  out += end_line;
  out += '\n';
  return out;
}

Result<std::vector<StoredValue>> decode_values(std::string_view text) {
  if (take_line(text) != header_line) return fail("it does not begin with {}", header_line);
  std::vector<StoredValue> values;
  std::unordered_set<std::string> names;  // folded
  for (std::size_t number = 2;; ++number) {
    const auto line = take_line(text);
    if (!line) return fail("it ends without its last line");
    if (*line == end_line) break;
    auto value = parse_value_line(*line);
    if (!value) return fail("line {} is no value", number);
    if (!names.insert(folded_name(value->name)).second) {
      return fail("line {} repeats a value name", number);
    }
    values.push_back(std::move(*value));
  }
  if (!text.empty()) return fail("it goes on after its last line");
  return values;
}

}  // namespace quarn::registry
