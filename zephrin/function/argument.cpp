/*
 * Checks that a value is one of the four scalar kinds, naming those kinds and the value when it is
 * not.
 */
#include "zephrin/function/argument.h"

namespace quarn::zephrin::builtins {

Result<void, EngineError> expect_plain_value(const Value& value) {
  switch (value.kind()) {
    case ValueKind::String:
    case ValueKind::Int:
    case ValueKind::Float:
    case ValueKind::Boolean:
      return {};
    default:
      return fail_with(EngineError::NotOneOfKinds{
          {ValueKind::String, ValueKind::Int, ValueKind::Float, ValueKind::Boolean}, value});
  }
}

}  // namespace quarn::zephrin::builtins
