#pragma once
// The face dialect to engine text: the keywords and, or, not, lt, le, gt, ge become
// operators, $name becomes the variable __name and #rrggbb becomes the text "#rrggbb".

#include <cstddef>
#include <string>
#include <string_view>

namespace quarn {

// What a face variable $name is called in engine text: this prefix and then the name.
inline constexpr std::string_view engine_variable_prefix = "__";

// The engine text of a face formula. Texts in double quotes are copied unchanged.
std::string translate_formula(std::string_view text);

// The longest run of ASCII letters, ASCII digits, "_" and ":" at byte `pos` of `text`;
// empty when there is none or `pos` is at the end.
std::string_view read_identifier(std::string_view text, std::size_t pos);

}  // namespace quarn
