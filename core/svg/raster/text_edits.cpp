/*
 * Builds a new text from a source and a list of byte-range replacements, copying the bytes between
 * edits in order of range start.
 */
#include "core/svg/raster/text_edits.h"

#include <algorithm>

namespace quarn::raster {

std::string apply_edits(std::string_view text, std::vector<TextEdit> edits) {
  // A stable sort keeps edits with equal ranges, such as two insertions at one offset, in the
  // order they were given.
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

}  // namespace quarn::raster
