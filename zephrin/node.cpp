/*
 * Evaluates an operator tree bottom-up. eval recurses into the children, collects their values in
 * a buffer and passes that buffer to Operator::eval, which may move from it. outline walks the
 * same tree to build a one-line text form.
 */
#include "zephrin/node.h"

#include "zephrin/eval_context.h"

#include <array>

namespace quarn::zephrin {

Result<Value, EngineError> Node::eval(const EvalContext& context) const {
  // Most operators take at most two operands: their values stay on the stack.
  std::array<Value, 2> few;
  std::vector<Value> many;
  std::span<Value> values;
  if (children_.size() <= few.size()) {
    // Uses only the first children_.size() slots; a leaf gets an empty span.
    values = std::span<Value>(few).first(children_.size());
  } else {
    many.resize(children_.size());
    values = many;
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Result<Value, EngineError> value = children_[i].eval(context);
    // Returns the failing Result as it is, and the remaining children are never evaluated.
    if (!value.ok()) return value;
    values[i] = std::move(value).value();
  }
  return op_.eval(values, context);
}

std::string Node::outline() const {
  std::string out;
  switch (op_.kind()) {
    case OperatorKind::Const: return op_.value().debug_form();
    case OperatorKind::VariableIdentifierRead: return op_.identifier();
    case OperatorKind::VariableIdentifierWrite: return "Write(" + op_.identifier() + ")";
    case OperatorKind::FunctionIdentifier: out = "Call(" + op_.identifier(); break;
    default: out = std::string(operator_kind_name(op_.kind())) + "("; break;
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // A call also puts a comma after the function name, as in Call(f, x).
    if (i > 0 || op_.kind() == OperatorKind::FunctionIdentifier) out += ", ";
    out += children_[i].outline();
  }
  return out + ")";
}

}  // namespace quarn::zephrin
