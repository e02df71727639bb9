#pragma once
// Typed readers: take a value apart as the kind an operation needs, or give the
// error naming what was found instead. Readers that give a view into the value
// (a text, a tuple's elements) are valid as long as the value is.

#include "base/result.h"
#include "zephrin/error.h"
#include "zephrin/value.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quarn::zephrin {

// A String's text, else NotString.
Result<std::string_view, EngineError> expect_string(const Value& value);

// An Int's number, else NotInt.
Result<std::int64_t, EngineError> expect_int(const Value& value);

// A Float unchanged or an Int converted to the nearest float, else NotNumber.
Result<double, EngineError> expect_number(const Value& value);

// A Boolean's truth value, else NotBoolean.
Result<bool, EngineError> expect_boolean(const Value& value);

// Succeeds for String, Float and Int, else NotNumberOrString.
Result<void, EngineError> expect_number_or_string(const Value& value);

// The elements of any Tuple, else NotTuple.
Result<std::span<const Value>, EngineError> expect_tuple(const Value& value);

// The elements of a Tuple of exactly `length` elements; a Tuple of another length
// gives TupleLengthMismatch, any other value NotTuple.
Result<std::span<const Value>, EngineError> expect_tuple_of(const Value& value,
                                                             std::size_t length);

// The elements of a Tuple whose length lies in [minimum, maximum]; a Tuple of another
// length gives TupleLengthOutOfRange, any other value NotTuple.
Result<std::span<const Value>, EngineError> expect_tuple_length(const Value& value,
                                                                  std::size_t minimum,
                                                                  std::size_t maximum);

}  // namespace quarn::zephrin
