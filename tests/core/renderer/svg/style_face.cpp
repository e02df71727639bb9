/*
 * Builders for test faces and times: each style rule and the rotating element carry an expression
 * from compiled, which records a test failure on bad source and then returns the constant 0, so
 * every builder still yields a usable value.
 */
#include "tests/core/renderer/svg/style_face.h"

#include <gtest/gtest.h>

namespace quarn::testing {

ValueExpression compiled(std::string_view source) {
  auto expression = ValueExpression::compile(source, {});
  EXPECT_TRUE(expression.ok()) << expression.error().message;
  if (!expression.ok()) return ValueExpression::compile("0", {}).value();
  return std::move(expression).value();
}

StyleRule show_rule(std::vector<std::string> ids, std::string_view value, std::optional<FadeDuration> fade) {
  return {std::move(ids), compiled(value), fade, {StyleRuleKind::Show{}}};
}

StyleRule fill_rule(std::vector<std::string> ids, std::string_view value, std::optional<FadeDuration> fade) {
  return {std::move(ids), compiled(value), fade, {StyleRuleKind::Fill{}}};
}

ClockElement rotating(std::string id) {
  // The rotation's angle is the constant expression 0, and both optional parts of the rotation are
  // left empty.
  return {std::move(id), {ElementTransform::Rotate{compiled("0"), std::nullopt, std::nullopt}}};
}

std::string svg_document(std::string_view body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>" + std::string(body) + "</svg>";
}

ClockTime at_second(unsigned second) { return {12, 0, second, 0}; }

}  // namespace quarn::testing
