/*
 * Text built-ins over UTF-8 Strings. Each one unpacks its argument through the expect checkers and
 * returns their errors unchanged. Case mapping is delegated to lowercase and uppercase, and their
 * failure message becomes a Custom engine error. substring checks its byte offsets so that a slice
 * never splits a multi-byte character.
 */
#include "zephrin/function/text.h"

#include "base/white_space.h"
#include "zephrin/expect.h"
#include "zephrin/function/case_mapping.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quarn::zephrin::builtins {
namespace {

Outcome case_mapped(const Value& argument, Result<std::string> (*mapping)(std::string_view)) {
  auto text = expect_string(argument);
  if (!text) return forward_error(std::move(text));
  auto mapped = mapping(*text);
  // Only the mapping's error message is kept; its error type is dropped.
  if (!mapped) return fail_with(EngineError::Custom{std::move(mapped).error().message});
  return Value::from_string(std::move(mapped).value());
}

// Whether a byte offset lies between two characters (or at either end) of the text.
bool is_character_boundary(std::string_view text, std::size_t offset) {
  // The end of the text counts as a boundary; any offset past the end does not.
  if (offset >= text.size()) return offset == text.size();
  const auto byte = static_cast<unsigned char>(text[offset]);
  // UTF-8 continuation bytes have the form 10xxxxxx. In "é" (bytes C3 A9), offset 1 lands on A9
  // and is rejected.
  return (byte & 0xC0) != 0x80;
}

// A byte offset from an Int element: negative offsets are out of range.
Result<std::size_t, EngineError> expect_offset(const Value& value) {
  auto offset = expect_int(value);
  if (!offset) return forward_error(std::move(offset));
  // This check comes before the cast, because a negative Int cast to size_t would wrap to a huge
  // offset.
  if (*offset < 0) return fail_with(EngineError::IndexOutOfRange{});
  return static_cast<std::size_t>(*offset);
}

}  // namespace

Outcome to_lowercase(const Value& argument) { return case_mapped(argument, &lowercase); }

Outcome to_uppercase(const Value& argument) { return case_mapped(argument, &uppercase); }

Outcome trim(const Value& argument) {
  auto text = expect_string(argument);
  if (!text) return forward_error(std::move(text));
  return Value::from_text(trim_white_space(*text));
}

Outcome text_of(const Value& argument) { return Value::from_string(argument.text_form()); }

Outcome substring(const Value& argument) {
  auto elements = expect_tuple_length(argument, 2, 3);
  if (!elements) return forward_error(std::move(elements));
  auto text = expect_string((*elements)[0]);
  if (!text) return forward_error(std::move(text));
  auto start = expect_offset((*elements)[1]);
  if (!start) return forward_error(std::move(start));
  std::size_t end = text->size();
  if (elements->size() == 3) {
    auto given_end = expect_offset((*elements)[2]);
    if (!given_end) return forward_error(std::move(given_end));
    end = *given_end;
  }
  // Example: ("héllo", 1, 2) ends inside the two-byte é and fails, while ("héllo", 1, 3) gives
  // "é".
  if (*start > end || end > text->size() || !is_character_boundary(*text, *start) ||
      !is_character_boundary(*text, end)) {
    return fail_with(EngineError::IndexOutOfRange{});
  }
  return Value::from_text(text->substr(*start, end - *start));
}

}  // namespace quarn::zephrin::builtins
