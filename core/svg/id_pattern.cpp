/*
 * Recognises and builds frame ids, a prefix joined by an underscore to a decimal index.
 */
#include "core/svg/id_pattern.h"

#include <fmt/format.h>

namespace quarn::svg {

bool is_frame_id(std::string_view id, std::string_view prefix) {
  // The size check demands at least one character after the underscore, so "digit_" fails for the
  // prefix "digit".
  if (id.size() < prefix.size() + 2 || !id.starts_with(prefix) || id[prefix.size()] != '_') {
    return false;
  }
  for (const char c : id.substr(prefix.size() + 1)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string frame_id(std::string_view prefix, std::size_t index) { return fmt::format("{}_{}", prefix, index); }

}  // namespace quarn::svg
