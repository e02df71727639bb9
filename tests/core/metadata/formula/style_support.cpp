/*
 * Builds test StyleRules of each kind from formula text, compiling each one with compiled().
 */
#include "tests/core/metadata/formula/style_support.h"

#include <gtest/gtest.h>

namespace quarn::testing {

ValueExpression compiled(std::string_view source, const Settings& options) {
  auto expression = ValueExpression::compile(source, options);
  EXPECT_TRUE(expression.ok()) << expression.error().message;
  // On a compile error, the failure is recorded and the formula "0" is returned so the test can go
  // on.
  if (!expression.ok()) return ValueExpression::compile("0", {}).value();
  return std::move(expression).value();
}

StyleRule show_rule(std::vector<std::string> ids, std::string_view value,
                    std::optional<FadeDuration> fade) {
  // The fields are ids, the compiled value, the fade and the kind. The formula is compiled without
  // options.
  return {std::move(ids), compiled(value), fade, {StyleRuleKind::Show{}}};
}

StyleRule tint_rule(std::vector<std::string> ids, Rgb from, std::string_view value,
                    std::optional<FadeDuration> fade) {
  // A Tint rule carries the colour it replaces, and the formula gives the new one.
  return {std::move(ids), compiled(value), fade, {StyleRuleKind::Tint{from}}};
}

StyleRule fill_rule(std::vector<std::string> ids, std::string_view value,
                    std::optional<FadeDuration> fade) {
  return {std::move(ids), compiled(value), fade, {StyleRuleKind::Fill{}}};
}

}  // namespace quarn::testing
