#include "zephrin/function/argument.h"

namespace quarn::zephrin::builtins {

Result<std::span<const Value>, ZephrinError> expect_tuple(const Value& value) {
  if (const Value::Tuple* elements = value.as_tuple()) return std::span<const Value>(*elements);
  return fail_with(ZephrinError::NotTuple{value});
}

Result<std::span<const Value>, ZephrinError> expect_tuple_of(const Value& value,
                                                             std::size_t length) {
  const Value::Tuple* elements = value.as_tuple();
  if (!elements) return fail_with(ZephrinError::NotTuple{value});
  if (elements->size() != length) {
    return fail_with(ZephrinError::TupleLengthMismatch{length, value});
  }
  return std::span<const Value>(*elements);
}

Result<void, ZephrinError> expect_plain_value(const Value& value) {
  switch (value.kind()) {
    case ValueKind::String:
    case ValueKind::Int:
    case ValueKind::Float:
    case ValueKind::Boolean:
      return {};
    default:
      return fail_with(ZephrinError::NotOneOfKinds{
          {ValueKind::String, ValueKind::Int, ValueKind::Float, ValueKind::Boolean}, value});
  }
}

}  // namespace quarn::zephrin::builtins
