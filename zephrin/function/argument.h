#pragma once
// The argument rules shared by the built-in functions: each gives what it accepts or
// the error naming the value that failed.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/value.h"

#include <cstddef>
#include <span>

namespace quarn::zephrin::builtins {

using Outcome = Result<Value, ZephrinError>;

// The elements of any Tuple, else NotTuple.
Result<std::span<const Value>, ZephrinError> expect_tuple(const Value& value);

// The elements of a Tuple of exactly `length` elements; a Tuple of another length
// gives TupleLengthMismatch, any other value NotTuple.
Result<std::span<const Value>, ZephrinError> expect_tuple_of(const Value& value,
                                                             std::size_t length);

// Succeeds for String, Int, Float and Boolean, else NotOneOfKinds.
Result<void, ZephrinError> expect_plain_value(const Value& value);

}  // namespace quarn::zephrin::builtins
