/*
 * Parses a Choice word: the trimmed text must be non-empty and made only of lower-case ASCII
 * letters, digits and underscores.
 */
#include "core/settings/word_text.h"

#include "base/white_space.h"

#include <algorithm>

namespace quarn {
namespace {

bool is_word_character(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

std::optional<std::string> parse_word(std::string_view text) {
  const std::string_view word = trim_white_space(text);
  if (word.empty() || !std::all_of(word.begin(), word.end(), is_word_character)) return std::nullopt;
  return std::string(word);
}

}  // namespace quarn
