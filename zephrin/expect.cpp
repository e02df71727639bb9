#include "zephrin/expect.h"

namespace quarn::zephrin {

Result<std::string_view, ZephrinError> expect_string(const Value& value) {
  if (const std::string* text = value.as_string()) return std::string_view(*text);
  return fail_with(ZephrinError::NotString{value});
}

Result<std::int64_t, ZephrinError> expect_int(const Value& value) {
  if (const std::int64_t* number = value.as_int()) return *number;
  return fail_with(ZephrinError::NotInt{value});
}

Result<double, ZephrinError> expect_number(const Value& value) {
  if (const double* number = value.as_float()) return *number;
  if (const std::int64_t* number = value.as_int()) return static_cast<double>(*number);
  return fail_with(ZephrinError::NotNumber{value});
}

Result<bool, ZephrinError> expect_boolean(const Value& value) {
  if (const bool* truth = value.as_boolean()) return *truth;
  return fail_with(ZephrinError::NotBoolean{value});
}

Result<void, ZephrinError> expect_number_or_string(const Value& value) {
  switch (value.kind()) {
    case ValueKind::String:
    case ValueKind::Float:
    case ValueKind::Int:
      return {};
    default:
      return fail_with(ZephrinError::NotNumberOrString{value});
  }
}

Result<std::span<const Value>, ZephrinError> expect_tuple(const Value& value) {
  if (const Value::Tuple* elements = value.as_tuple()) return std::span<const Value>(*elements);
  return fail_with(ZephrinError::NotTuple{value});
}

Result<std::span<const Value>, ZephrinError> expect_tuple_of(const Value& value,
                                                             std::size_t length) {
  auto elements = expect_tuple(value);
  if (elements && elements->size() != length) {
    return fail_with(ZephrinError::TupleLengthMismatch{length, value});
  }
  return elements;
}

Result<std::span<const Value>, ZephrinError> expect_tuple_length(const Value& value,
                                                                  std::size_t minimum,
                                                                  std::size_t maximum) {
  auto elements = expect_tuple(value);
  if (elements && (elements->size() < minimum || elements->size() > maximum)) {
    return fail_with(ZephrinError::TupleLengthOutOfRange{minimum, maximum, value});
  }
  return elements;
}

}  // namespace quarn::zephrin
