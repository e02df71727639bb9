/*
 * Wraps an engine operator tree as a Formula. The constructor builds an evaluation plan once from
 * the tree and the face options, in a context with no time. Each evaluate runs that plan in a
 * context holding the requested time, then maps the engine value to a FormulaValue. uses_variable
 * walks the tree for reads or writes of the prefixed face variable.
 */
#include "core/metadata/formula/zephrin_formula.h"

#include "base/quoted.h"
#include "core/metadata/formula/formula_context.h"
#include "core/metadata/formula/formula_error_text.h"
#include "core/metadata/formula/translate_formula.h"
#include "core/settings/color_text.h"

namespace quarn {
namespace {

using zephrin::Value;

Result<FormulaValue> text_result(std::string text) {
  // A text starting with "#" that parse_color rejects fails here rather than falling back to plain
  // text.
  if (!text.starts_with('#')) return FormulaValue::from_text(std::move(text));
  if (const auto color = parse_color(text)) return FormulaValue::from_color(*color);
  return fail("gives the text {}, not a color", quoted(text));
}

Result<FormulaValue> formula_value_of(Value value) {
  switch (value.kind()) {
    case zephrin::ValueKind::String: return text_result(std::move(*value.as_string()));
    case zephrin::ValueKind::Float: return FormulaValue::from_number(*value.as_float());
    case zephrin::ValueKind::Int:
      // Integers widen to double, so every engine number leaves as the same kind of FormulaValue.
      return FormulaValue::from_number(static_cast<double>(*value.as_int()));
    case zephrin::ValueKind::Boolean: return FormulaValue::from_bool(*value.as_boolean());
    case zephrin::ValueKind::Tuple:
    case zephrin::ValueKind::Empty: break;
  }
  return fail("gives no value");
}

bool names_variable(const zephrin::Node& node, std::string_view name) {
  const zephrin::OperatorKind kind = node.op().kind();
  if (kind != zephrin::OperatorKind::VariableIdentifierRead &&
      kind != zephrin::OperatorKind::VariableIdentifierWrite) {
    return false;
  }
  const std::string_view identifier = node.op().identifier();
  // The prefix is stripped before comparing, so with name "hour" the identifier __hour matches and
  // hour does not.
  return identifier.starts_with(engine_variable_prefix) && identifier.substr(engine_variable_prefix.size()) == name;
}

// Recursion is bounded: the tree builder caps the depth of every tree.
bool any_node_names(const zephrin::Node& node, std::string_view name) {
  // Only the root's descendants are tested, never the root node itself.
  for (const zephrin::Node& child : node.children()) {
    if (names_variable(child, name) || any_node_names(child, name)) return true;
  }
  return false;
}

}  // namespace

ZephrinFormula::ZephrinFormula(zephrin::Node root, std::vector<OptionValue> options)
    : root_(std::move(root)),
      options_(std::move(options)),
      plan_(root_, FormulaContext(std::nullopt, options_), FormulaContext::is_time_variable) {}

Result<FormulaValue> ZephrinFormula::evaluate(std::optional<ClockTime> time) const {
  const FormulaContext context(time, options_);
  Result<Value, zephrin::EngineError> value = plan_.eval(context);
  if (!value.ok()) return fail(formula_error_text(value.error()));
  return formula_value_of(std::move(value).value());
}

bool ZephrinFormula::uses_variable(std::string_view name) const {
  return any_node_names(root_, name);
}

}  // namespace quarn
