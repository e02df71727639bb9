#pragma once
// The operators of the expression engine, one per node of an operator tree, with the
// precedence, number of operands and grouping the tree builder places them by.

#include "zephrin/value.h"

#include "base/result.h"

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace quarn::zephrin {

class EvalContext;
class EngineError;

enum class OperatorKind {
  RootNode,
  Add,
  Sub,
  Neg,
  Mul,
  Div,
  Mod,
  Exp,
  Eq,
  Neq,
  Gt,
  Lt,
  Geq,
  Leq,
  And,
  Or,
  Not,
  Assign,
  AddAssign,
  SubAssign,
  MulAssign,
  DivAssign,
  ModAssign,
  ExpAssign,
  AndAssign,
  OrAssign,
  Tuple,
  Chain,
  Const,
  VariableIdentifierWrite,
  VariableIdentifierRead,
  FunctionIdentifier,
};

// "RootNode", "Add", ...
std::string_view operator_kind_name(OperatorKind kind);

class Operator {
 public:
  static constexpr std::size_t no_limit = std::numeric_limits<std::size_t>::max();

  // An operator without payload; Const and the identifiers are made by the factories.
  Operator(OperatorKind kind);
  // Out of line: inlined, the moves of the unused payload draw false warnings.
  Operator(const Operator& other);
  Operator(Operator&& other) noexcept;
  Operator& operator=(const Operator& other);
  Operator& operator=(Operator&& other) noexcept;
  ~Operator();

  static Operator constant(Value value);
  static Operator variable_write(std::string identifier);
  static Operator variable_read(std::string identifier);
  static Operator function(std::string identifier);

  OperatorKind kind() const { return kind_; }
  // The value of a Const; the empty value for every other operator.
  const Value& value() const { return value_; }
  // The identifier of the three identifier operators; empty for every other one.
  const std::string& identifier() const { return identifier_; }

  int precedence() const;
  // The most children a node of this operator takes; `no_limit` for the sequences.
  std::size_t max_children() const;
  bool is_prefix() const;
  bool binds_right() const;
  // Const and the two variable identifiers, which take no children.
  bool is_leaf() const { return max_children() == 0; }
  // Tuple and Chain.
  bool is_sequence() const;
  bool is_assignment() const;

  // The operator applied to the values of its node's children, which it may move
  // from. A wrong number of arguments fails here.
  Result<Value, EngineError> eval(std::span<Value> arguments, const EvalContext& context) const;

  // The variant name; Const { value: Int(1) } and FunctionIdentifier { identifier: "f" }.
  std::string debug_form() const;

 private:
  OperatorKind kind_;
  Value value_;             // Const only
  std::string identifier_;  // the identifier operators only
};

}  // namespace quarn::zephrin
