#include "zephrin/operator.h"

#include "base/quoted.h"

#include <array>

namespace quarn::zephrin {
namespace {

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
  return properties[static_cast<std::size_t>(kind)];
}

const Value empty_value;
const std::string empty_identifier;

}  // namespace

std::string_view operator_kind_name(OperatorKind kind) { return properties_of(kind).name; }

Operator Operator::constant(Value value) { return {OperatorKind::Const, std::move(value)}; }

Operator Operator::variable_write(std::string identifier) {
  return {OperatorKind::VariableIdentifierWrite, std::move(identifier)};
}

Operator Operator::variable_read(std::string identifier) {
  return {OperatorKind::VariableIdentifierRead, std::move(identifier)};
}

Operator Operator::function(std::string identifier) {
  return {OperatorKind::FunctionIdentifier, std::move(identifier)};
}

const Value& Operator::value() const {
  const Value* value = std::get_if<Value>(&payload_);
  return value ? *value : empty_value;
}

const std::string& Operator::identifier() const {
  const std::string* identifier = std::get_if<std::string>(&payload_);
  return identifier ? *identifier : empty_identifier;
}

int Operator::precedence() const { return properties_of(kind_).precedence; }

std::size_t Operator::max_children() const { return properties_of(kind_).max_children; }

bool Operator::is_prefix() const {
  return kind_ == OperatorKind::Neg || kind_ == OperatorKind::Not ||
         kind_ == OperatorKind::FunctionIdentifier;
}

bool Operator::binds_right() const {
  return kind_ == OperatorKind::Assign || kind_ == OperatorKind::FunctionIdentifier;
}

bool Operator::is_sequence() const {
  return kind_ == OperatorKind::Tuple || kind_ == OperatorKind::Chain;
}

bool Operator::is_assignment() const {
  return kind_ >= OperatorKind::Assign && kind_ <= OperatorKind::OrAssign;
}

std::string Operator::debug_form() const {
  std::string out(operator_kind_name(kind_));
  if (const Value* value = std::get_if<Value>(&payload_)) {
    out += " { value: ";
    value->append_debug_form(out);
    out += " }";
  } else if (const std::string* identifier = std::get_if<std::string>(&payload_)) {
    out += " { identifier: ";
    append_quoted(out, *identifier);
    out += " }";
  }
  return out;
}

}  // namespace quarn::zephrin
