#pragma once
// The argument rules shared by the built-in functions: each gives what it accepts or
// the error naming the value that failed.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/value.h"

namespace quarn::zephrin::builtins {

using Outcome = Result<Value, ZephrinError>;

// Succeeds for String, Int, Float and Boolean, else NotOneOfKinds.
Result<void, ZephrinError> expect_plain_value(const Value& value);

}  // namespace quarn::zephrin::builtins
