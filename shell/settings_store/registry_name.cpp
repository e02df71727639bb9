/*
 * Checks names and case-folds them, so that keys and values compare without regard to case.
 * folded_name decodes each code point, folds it with ICU's default simple folding and re-encodes
 * it. same_name compares the two folded strings.
 */
#include "shell/settings_store/registry_name.h"

#include "base/utf8.h"

#include <unicode/uchar.h>

namespace quarn::registry {

bool is_valid_name(std::string_view name) {
  return name.find('\0') == std::string_view::npos && utf8::is_valid(name);
}

std::string folded_name(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  // i advances by each decoded length, so the name must already pass is_valid_name for the walk to
  // stay on code point starts.
  for (std::size_t i = 0; i < name.size();) {
    const utf8::Decoded decoded = utf8::decode(name, i);
    i += decoded.length;
    const auto code_point = static_cast<UChar32>(decoded.code_point);
    utf8::append(folded, static_cast<char32_t>(u_foldCase(code_point, U_FOLD_CASE_DEFAULT)));
  }
  return folded;
}

bool same_name(std::string_view a, std::string_view b) { return folded_name(a) == folded_name(b); }

}  // namespace quarn::registry
