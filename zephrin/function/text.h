#pragma once
// Text functions: "str::to_lowercase", "str::to_uppercase", "str::trim", "str::from"
// and "str::substring". Offsets and lengths count bytes of the UTF-8 text.

#include "zephrin/function/argument.h"

namespace quarn::zephrin::builtins {

Outcome to_lowercase(const Value& argument);
Outcome to_uppercase(const Value& argument);

// A String without the Unicode white space at its start and end.
Outcome trim(const Value& argument);

// Any value as text: a String unchanged, everything else in display form.
Outcome text_of(const Value& argument);

// (text, start[, end]): the bytes from start up to end (or the end of the text).
// Offsets that are negative, out of order, past the end or inside a character give
// IndexOutOfRange.
Outcome substring(const Value& argument);

}  // namespace quarn::zephrin::builtins
