#include "shell/settings_store/registry_name.h"

#include "base/utf8.h"

#include <unicode/uchar.h>

namespace quarn::registry {

bool is_valid_name(std::string_view name) {
  return name.find('\0') == std::string_view::npos && utf8::is_valid(name);
}

bool same_name(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const utf8::Decoded x = utf8::decode(a, i);
    const utf8::Decoded y = utf8::decode(b, j);
    const auto folded_x = u_foldCase(static_cast<UChar32>(x.code_point), U_FOLD_CASE_DEFAULT);
    const auto folded_y = u_foldCase(static_cast<UChar32>(y.code_point), U_FOLD_CASE_DEFAULT);
    if (folded_x != folded_y) return false;
    i += x.length;
    j += y.length;
  }
  return i == a.size() && j == b.size();
}

}  // namespace quarn::registry
