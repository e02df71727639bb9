/*
 * Replaces byte ranges of a source text with new strings, and widens an attribute's range over the
 * white space before it so that removing the attribute leaves no gap.
 */
#include "core/svg/text_edits.h"

#include <algorithm>

namespace quarn::svg {

std::string apply_edits(std::string_view text, std::vector<TextEdit> edits) {
  std::stable_sort(edits.begin(), edits.end(),
                   [](const TextEdit& a, const TextEdit& b) { return a.range < b.range; });
  std::size_t added = 0;
  for (const TextEdit& edit : edits) added += edit.replacement.size();
  std::string result;
  result.reserve(text.size() + added);
  std::size_t cursor = 0;
  for (const TextEdit& edit : edits) {
    result.append(text.substr(cursor, edit.range.start - cursor));
    result.append(edit.replacement);
    cursor = std::max(cursor, edit.range.end);
  }
  result.append(text.substr(cursor));
  return result;
}

xml::ByteRange with_leading_space(std::string_view text, const xml::Attribute& attribute) {
  const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  xml::ByteRange range = attribute.range();
  while (range.start > 0 && is_space(text[range.start - 1])) --range.start;
  return range;
}

}  // namespace quarn::svg
