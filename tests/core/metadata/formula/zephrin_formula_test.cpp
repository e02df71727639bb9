/*
 * Tests the engine formula layer through compile_formula and ValueExpression. It checks how engine
 * results map to formula values, that compiling fails only on tokens and tree, and that
 * uses_variable searches every branch. It also checks that one compiled expression gives the same
 * value from several threads at once.
 */
#include "core/metadata/formula/zephrin_formula.h"

#include "core/metadata/formula/compile_formula.h"
#include "core/metadata/formula/value_expression.h"
#include "tests/core/metadata/formula/formula_support.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quarn {
namespace {

using testing::at;
using testing::evaluated;

TEST(ZephrinFormula, MapsEngineValuesToFormulaValues) {
  // 9007199254740993 is one above 2^53, which no double holds, so it comes back as 2^53. Colour
  // literals and text of exactly a colour both give Color, while a leading space keeps the text as
  // Text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1 + 2", "Number(3)"},
      {"7 / 2.0", "Number(3.5)"},
      {"9007199254740993", "Number(9007199254740992)"},
      {"1 lt 2 and not false", "Bool(true)"},
      {"#FF8000", "Color(#ff8000)"},
      {"\"#FF8000\"", "Color(#ff8000)"},
      {"\"abc\"", "Text(\"abc\")"},
      {"\"\"", "Text(\"\")"},
      {"\" #ff8000\"", "Text(\" #ff8000\")"},
  };
  for (const auto& [formula, value] : cases) EXPECT_EQ(evaluated(formula, {}), value) << formula;
}

TEST(ZephrinFormula, CompileFailsOnlyOnTokensAndTree) {
  // An unknown variable does not fail here, only on evaluation. Compile errors at this level lack
  // the "formula '" prefix that ValueExpression adds.
  EXPECT_TRUE(compile_formula("$unknown + 1", {}).ok());
  const auto unmatched = compile_formula("\"open", {});
  ASSERT_FALSE(unmatched.ok());
  EXPECT_EQ(unmatched.error().message.find("formula '"), std::string::npos);
}

TEST(ZephrinFormula, UsesVariableLooksAtEveryBranch) {
  // The name must match exactly, case included. Inside quotes it does not count, and $milliseconds
  // is a different name.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"$millisecond / 100", true},
      {"if($hour gt 12, 1, math::sin($millisecond))", true},
      {"$millisecond = 1", true},
      {"\"$millisecond\"", false},
      {"$milliseconds", false},
      {"$Millisecond", false},
      {"$second", false},
  };
  for (const auto& [formula, uses] : cases) {
    const auto compiled = compile_formula(formula, {});
    ASSERT_TRUE(compiled.ok()) << compiled.error().message;
    EXPECT_EQ(compiled.value()->uses_variable("millisecond"), uses) << formula;
  }
}

TEST(ZephrinFormula, EvaluatesFromSeveralThreadsAtOnce) {
  // Four threads each take a copy of the expression and evaluate it 500 times at the same time of
  // day. At second 4, which is even, the mix branch runs. Every final result must equal the one
  // computed before the threads started.
  Settings options;
  options.insert("accent", SettingValue::from_color(Rgb{0, 128, 255}));
  const auto compiled = ValueExpression::compile(
      "if($second % 2 == 0, mix($accent, #000000, $millisecond / 1000.0), $accent)", options);
  ASSERT_TRUE(compiled.ok()) << compiled.error().message;
  const ValueExpression expression = compiled.value();
  const std::string expected = testing::value_text(expression.evaluate(at(1, 2, 4, 500)));

  std::vector<std::string> results(4);
  std::vector<std::thread> threads;
  for (std::string& result : results) {
    threads.emplace_back([expression, &result] {
      for (int i = 0; i < 500; ++i) {
        result = testing::value_text(expression.evaluate(at(1, 2, 4, 500)));
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& result : results) EXPECT_EQ(result, expected);
}

}  // namespace
}  // namespace quarn
