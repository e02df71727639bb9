/*
 * Each reader checks the value's kind through its own accessor and either returns the contents or
 * fails with an error kind that carries the whole offending value for its message. The tuple
 * readers build on expect_tuple, so a value that is not a tuple reports NotTuple before any length
 * check.
 */
#include "zephrin/expect.h"

namespace quarn::zephrin {

Result<std::string_view, EngineError> expect_string(const Value& value) {
  if (const std::string* text = value.as_string()) return std::string_view(*text);
  return fail_with(EngineError::NotString{value});
}

Result<std::int64_t, EngineError> expect_int(const Value& value) {
  if (const std::int64_t* number = value.as_int()) return *number;
  return fail_with(EngineError::NotInt{value});
}

Result<double, EngineError> expect_number(const Value& value) {
  if (const double* number = value.as_float()) return *number;
  // A Float is checked first, so it is never converted. An Int beyond 2^53 may round, as
  // 9007199254740993 becomes 9007199254740992.0.
  if (const std::int64_t* number = value.as_int()) return static_cast<double>(*number);
  return fail_with(EngineError::NotNumber{value});
}

Result<bool, EngineError> expect_boolean(const Value& value) {
  if (const bool* truth = value.as_boolean()) return *truth;
  return fail_with(EngineError::NotBoolean{value});
}

Result<void, EngineError> expect_number_or_string(const Value& value) {
  switch (value.kind()) {
    case ValueKind::String:
    case ValueKind::Float:
    case ValueKind::Int:
      return {};
    default:
      return fail_with(EngineError::NotNumberOrString{value});
  }
}

Result<std::span<const Value>, EngineError> expect_tuple(const Value& value) {
  if (const Value::Tuple* elements = value.as_tuple()) return std::span<const Value>(*elements);
  return fail_with(EngineError::NotTuple{value});
}

Result<std::span<const Value>, EngineError> expect_tuple_of(const Value& value,
                                                             std::size_t length) {
  // A failed expect_tuple is returned as it is, as NotTuple. Only a real tuple reaches the length
  // test, as (1, 2, 3) against length 2 giving TupleLengthMismatch.
  auto elements = expect_tuple(value);
  if (elements && elements->size() != length) {
    return fail_with(EngineError::TupleLengthMismatch{length, value});
  }
  return elements;
}

Result<std::span<const Value>, EngineError> expect_tuple_length(const Value& value,
                                                                  std::size_t minimum,
                                                                  std::size_t maximum) {
  auto elements = expect_tuple(value);
  // Both bounds are inclusive: with minimum 1 and maximum 3, lengths 0 and 4 fail while 1 to 3
  // pass.
  if (elements && (elements->size() < minimum || elements->size() > maximum)) {
    return fail_with(EngineError::TupleLengthOutOfRange{minimum, maximum, value});
  }
  return elements;
}

}  // namespace quarn::zephrin
