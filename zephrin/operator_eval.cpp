// Operator::eval: what each operator computes from its arguments.

#include "zephrin/arithmetic.h"
#include "zephrin/error.h"
#include "zephrin/eval_context.h"
#include "zephrin/expect.h"
#include "zephrin/function/builtin.h"
#include "zephrin/operator.h"

namespace quarn::zephrin {
namespace {

// Copied rather than made in place: moving a fresh Empty draws a false warning.
const Value empty;

// The context first; the built-ins when the context does not know the name.
Outcome call(const std::string& identifier, const Value& argument, const EvalContext& context) {
  // Falls through to the built-ins only on an UnboundFunction error from the context. A success or
  // any other failure is returned as it is.
  Outcome result = context.call_function(identifier, argument);
  if (result.ok() || !result.error().is<EngineError::UnboundFunction>()) return result;
  if (const auto builtin = builtin_function(identifier)) return builtin->call(argument);
  // Neither the context nor the built-ins know the name, and the error carries it.
  return fail_with(EngineError::UnboundFunction{identifier});
}

Outcome read_variable(const std::string& identifier, const EvalContext& context) {
  if (const Value* value = context.get_value(identifier)) return *value;
  return fail_with(EngineError::UnboundVariable{identifier});
}

// And or Or; both operands are read, a first, whatever a is.
Outcome logic(OperatorKind kind, const Value& a, const Value& b) {
  // Both operands must be Booleans before they are combined, so (false, 3) fails on the 3 instead
  // of giving false.
  auto x = expect_boolean(a);
  if (!x.ok()) return forward_error(std::move(x));
  auto y = expect_boolean(b);
  if (!y.ok()) return forward_error(std::move(y));
  return Value::from_boolean(kind == OperatorKind::And ? x.value() && y.value()
                                                       : x.value() || y.value());
}

Outcome logical_not(const Value& a) {
  auto x = expect_boolean(a);
  if (!x.ok()) return forward_error(std::move(x));
  return Value::from_boolean(!x.value());
}

// The number of arguments each operator requires, or none when it takes any number.
std::optional<std::size_t> required_arguments(OperatorKind kind) {
  // default covers every two-operand kind, assignments included, although eval rejects assignments
  // before it asks for the count.
  switch (kind) {
    case OperatorKind::Const:
    case OperatorKind::VariableIdentifierRead:
    case OperatorKind::VariableIdentifierWrite:
      return 0;
    case OperatorKind::FunctionIdentifier:
    case OperatorKind::Neg:
    case OperatorKind::Not:
      return 1;
    // RootNode accepts any count here; eval then returns its first value, or the empty value when
    // there is none.
    case OperatorKind::RootNode:
    case OperatorKind::Tuple:
    case OperatorKind::Chain:
      return std::nullopt;
    default:
      return 2;
  }
}

Outcome binary(OperatorKind kind, const Value& a, const Value& b) {
  switch (kind) {
    case OperatorKind::Add: return add(a, b);
    case OperatorKind::Sub: return subtract(a, b);
    case OperatorKind::Mul: return multiply(a, b);
    case OperatorKind::Div: return divide(a, b);
    case OperatorKind::Mod: return remainder(a, b);
    case OperatorKind::Exp: return power(a, b);
    case OperatorKind::Eq: return Value::from_boolean(a.equals(b));
    case OperatorKind::Neq: return Value::from_boolean(!a.equals(b));
    case OperatorKind::And:
    case OperatorKind::Or: return logic(kind, a, b);
    // Only Gt, Lt, Geq and Leq reach compare, because the other kinds are handled above or in
    // eval.
    default: return compare(kind, a, b);
  }
}

Outcome sequence(OperatorKind kind, std::span<Value> arguments) {
  if (kind == OperatorKind::Tuple) {
    // Moves every argument into a new Tuple; no arguments gives an empty Tuple.
    return Value::from_tuple(Value::Tuple(std::make_move_iterator(arguments.begin()),
                                          std::make_move_iterator(arguments.end())));
  }
  // A Chain evaluates to its last value. With no values it fails, reporting one required and none
  // given.
  if (arguments.empty()) return fail_with(EngineError::OperatorArgumentCount{1, 0});
  return std::move(arguments.back());
}

}  // namespace

Outcome Operator::eval(std::span<Value> arguments, const EvalContext& context) const {
  // Assignments never evaluate because the context is read-only, and this check comes before the
  // count check.
  if (is_assignment()) return fail_with(EngineError::ContextReadOnly{});
  const std::optional<std::size_t> required = required_arguments(kind_);
  // Example: Neg with two arguments fails with OperatorArgumentCount{1, 2}. Kinds whose count is
  // nullopt skip this check.
  if (required && *required != arguments.size()) {
    return fail_with(EngineError::OperatorArgumentCount{*required, arguments.size()});
  }
  switch (kind_) {
    case OperatorKind::RootNode:
      // Returns a copy of the shared empty value.
      if (arguments.empty()) return empty;
      return std::move(arguments.front());
    case OperatorKind::Const: return value();
    case OperatorKind::VariableIdentifierRead: return read_variable(identifier(), context);
    // A write target evaluates to its own name as a String.
    case OperatorKind::VariableIdentifierWrite: return Value::from_string(identifier());
    // The count check above guarantees exactly one argument.
    case OperatorKind::FunctionIdentifier: return call(identifier(), arguments[0], context);
    case OperatorKind::Neg: return negate(arguments[0]);
    case OperatorKind::Not: return logical_not(arguments[0]);
    case OperatorKind::Tuple:
    case OperatorKind::Chain: return sequence(kind_, arguments);
    // Only two-argument kinds reach this line, so indexes 0 and 1 exist.
    default: return binary(kind_, arguments[0], arguments[1]);
  }
}

}  // namespace quarn::zephrin
