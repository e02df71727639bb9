/*
 * Runs ICU's UTF-8 case mapping into a std::string for both lowercase and uppercase. It turns an
 * input too long for ICU, or an ICU failure status, into a failed Result.
 */
#include "zephrin/function/case_mapping.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/stringpiece.h>
#include <unicode/utypes.h>

#include <cstdint>
#include <limits>

namespace quarn::zephrin::builtins {
namespace {

// ICU's root locale; an empty name, unlike a null one, never means the process default.
constexpr const char* root_locale = "";

using Mapping = void (*)(const char* locale, std::uint32_t options, icu::StringPiece source,
                         icu::ByteSink& sink, icu::Edits* edits, UErrorCode& status);

Result<std::string> mapped(std::string_view text, Mapping mapping) {
  // ICU's StringPiece holds an int32 length, so a longer text could not be passed whole.
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    return fail("text of {} bytes is too long to change its case", text.size());
  }
  std::string out;
  // Only a first guess: the sink grows the string when the mapping lengthens the text, as a sharp
  // s becoming SS does.
  out.reserve(text.size());
  icu::StringByteSink<std::string> sink(&out);
  UErrorCode status = U_ZERO_ERROR;
  // No options and no edit record are asked for.
  mapping(root_locale, 0, icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())),
          sink, nullptr, status);
  if (U_FAILURE(status)) return fail("case mapping failed: {}", u_errorName(status));
  return out;
}

}  // namespace

Result<std::string> lowercase(std::string_view text) {
  return mapped(text, &icu::CaseMap::utf8ToLower);
}

Result<std::string> uppercase(std::string_view text) {
  return mapped(text, &icu::CaseMap::utf8ToUpper);
}

}  // namespace quarn::zephrin::builtins
