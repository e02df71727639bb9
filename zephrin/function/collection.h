#pragma once
// Lengths, membership and kinds: "len", "contains", "contains_any" and "typeof".

#include "zephrin/function/argument.h"

namespace quarn::zephrin::builtins {

// The number of bytes of a String's UTF-8 text, or of elements of a Tuple.
Outcome length(const Value& argument);

// (tuple, value): whether some element of the tuple equals the plain value.
Outcome contains(const Value& argument);

// (tuple, candidates): whether some plain candidate equals some element of the tuple.
// Every candidate is checked for its kind, also after a match.
Outcome contains_any(const Value& argument);

// The name of the argument's kind in lower case: "string", "float", ..., "empty".
Outcome type_of(const Value& argument);

}  // namespace quarn::zephrin::builtins
