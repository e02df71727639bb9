#pragma once
// The argument rules shared by the built-in functions: each gives what it accepts or
// the error naming the value that failed.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/expect.h"
#include "zephrin/value.h"

#include <utility>

namespace quarn::zephrin::builtins {

// Succeeds for String, Int, Float and Boolean, else NotOneOfKinds.
Result<void, EngineError> expect_plain_value(const Value& value);

// Both elements of a Tuple of two, each read by `read`, the first checked before the
// second; a Tuple of another length gives TupleLengthMismatch, any other value NotTuple.
template <class T>
Result<std::pair<T, T>, EngineError> expect_pair(const Value& value,
                                                  Result<T, EngineError> (*read)(const Value&)) {
  auto pair = expect_tuple_of(value, 2);
  if (!pair) return forward_error(std::move(pair));
  auto first = read((*pair)[0]);
  if (!first) return forward_error(std::move(first));
  auto second = read((*pair)[1]);
  if (!second) return forward_error(std::move(second));
  return std::pair<T, T>(std::move(first).value(), std::move(second).value());
}

}  // namespace quarn::zephrin::builtins
