/*
 * Keeps the fixed traits of each OperatorKind in a single table indexed by the enumerator's value.
 * The kind constructor builds an operator without payload, and the factories add a Const value or
 * an identifier. The tree builder reads precedence, max_children and the grouping predicates from
 * here. debug_form prints the payload only for the kinds that carry one.
 */
#include "zephrin/operator.h"

#include "base/quoted.h"

#include <array>

namespace quarn::zephrin {
namespace {

// name is the text operator_kind_name returns. A higher precedence binds tighter, as with Mul at
// 100 against Add at 95. max_children caps the operands of a node.
struct Properties {
  std::string_view name;
  int precedence;
  std::size_t max_children;
};

constexpr std::size_t unlimited = Operator::no_limit;

// Indexed by OperatorKind.
constexpr std::array<Properties, 32> properties = {{
    {"RootNode", 200, 1},
    {"Add", 95, 2},
    {"Sub", 95, 2},
    {"Neg", 110, 1},
    {"Mul", 100, 2},
    {"Div", 100, 2},
    {"Mod", 100, 2},
    {"Exp", 120, 2},
    {"Eq", 80, 2},
    {"Neq", 80, 2},
    {"Gt", 80, 2},
    {"Lt", 80, 2},
    {"Geq", 80, 2},
    {"Leq", 80, 2},
    {"And", 75, 2},
    {"Or", 70, 2},
    {"Not", 110, 1},
    {"Assign", 50, 2},
    {"AddAssign", 50, 2},
    {"SubAssign", 50, 2},
    {"MulAssign", 50, 2},
    {"DivAssign", 50, 2},
    {"ModAssign", 50, 2},
    {"ExpAssign", 50, 2},
    {"AndAssign", 50, 2},
    {"OrAssign", 50, 2},
    {"Tuple", 40, unlimited},
    {"Chain", 0, unlimited},
    {"Const", 200, 0},
    {"VariableIdentifierWrite", 200, 0},
    {"VariableIdentifierRead", 200, 0},
    {"FunctionIdentifier", 190, 1},
}};

const Properties& properties_of(OperatorKind kind) {
  // There is no range check. The table must hold exactly one entry per enumerator, in enumerator
  // order, or a lookup returns another kind's traits.
  return properties[static_cast<std::size_t>(kind)];
}

}  // namespace

std::string_view operator_kind_name(OperatorKind kind) { return properties_of(kind).name; }

Operator::Operator(OperatorKind kind) : kind_(kind) {}
Operator::Operator(const Operator& other) = default;
Operator::Operator(Operator&& other) noexcept = default;
Operator& Operator::operator=(const Operator& other) = default;
Operator& Operator::operator=(Operator&& other) noexcept = default;
Operator::~Operator() = default;

Operator Operator::constant(Value value) {
  Operator op(OperatorKind::Const);
  op.value_ = std::move(value);
  return op;
}

Operator Operator::variable_write(std::string identifier) {
  Operator op(OperatorKind::VariableIdentifierWrite);
  op.identifier_ = std::move(identifier);
  return op;
}

Operator Operator::variable_read(std::string identifier) {
  Operator op(OperatorKind::VariableIdentifierRead);
  op.identifier_ = std::move(identifier);
  return op;
}

Operator Operator::function(std::string identifier) {
  Operator op(OperatorKind::FunctionIdentifier);
  op.identifier_ = std::move(identifier);
  return op;
}

int Operator::precedence() const { return properties_of(kind_).precedence; }

std::size_t Operator::max_children() const { return properties_of(kind_).max_children; }

bool Operator::is_prefix() const {
  return kind_ == OperatorKind::Neg || kind_ == OperatorKind::Not ||
         kind_ == OperatorKind::FunctionIdentifier;
}

bool Operator::binds_right() const {
  // Only Assign and function calls report right grouping. The compound assignments, which share
  // Assign's precedence, do not.
  return kind_ == OperatorKind::Assign || kind_ == OperatorKind::FunctionIdentifier;
}

bool Operator::is_sequence() const {
  return kind_ == OperatorKind::Tuple || kind_ == OperatorKind::Chain;
}

bool Operator::is_assignment() const {
  // Relies on Assign through OrAssign being consecutive in OperatorKind.
  return kind_ >= OperatorKind::Assign && kind_ <= OperatorKind::OrAssign;
}

std::string Operator::debug_form() const {
  std::string out(operator_kind_name(kind_));
  if (kind_ == OperatorKind::Const) {
    out += " { value: ";
    value_.append_debug_form(out);
    out += " }";
  } else if (kind_ >= OperatorKind::VariableIdentifierWrite) {
    out += " { identifier: ";
    append_quoted(out, identifier_);
    out += " }";
  }
  return out;
}

}  // namespace quarn::zephrin
