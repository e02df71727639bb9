/*
 * Tests ValueExpression: compiling with a trial evaluation at midnight, the exact error texts an
 * author sees, evaluation with and without a time, reading any value as a float, and what copies
 * share. expect_at compares the text that evaluated gives for each formula: either the value's
 * debug form or "error: " followed by the message.
 */
#include "core/metadata/formula/value_expression.h"

#include "tests/core/metadata/formula/formula_support.h"
#include "zephrin/error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quarn {
namespace {

using testing::at;
using testing::evaluated;

struct Case {
  std::string formula;
  std::string result;
};

// Evaluates each formula at `time` and names the formula in any failure.
void expect_at(ClockTime time, const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(evaluated(c.formula, time), c.result) << c.formula;
}

TEST(ValueExpression, CompileFailsWithEveryMessageAsTheAuthorReadsIt) {
  // Taken from the engine's own error, so the expected line follows whatever the engine says about
  // an unmatched open bracket.
  const std::string unmatched =
      zephrin::EngineError(zephrin::EngineError::UnmatchedOpen{}).message();
  // Every message starts with the formula as written. Unknown $ names, bare words (including
  // #-words that were not six hex digits), text starting with # that is no colour, results with no
  // value and a mix call with two arguments each have their own wording.
  expect_at(at(12, 0), {
      {"(1 + 2", "error: formula '(1 + 2' does not parse: " + unmatched},
      {"$nope + 1", "error: formula '$nope + 1' fails: unknown variable $nope"},
      {"$ + 1", "error: formula '$ + 1' fails: unknown variable $"},
      {"hour + 1", "error: formula 'hour + 1' fails: unknown name hour: variables are "
                   "written with $, such as $hour"},
      {"AND", "error: formula 'AND' fails: unknown name AND: variables are written with $, "
              "such as $hour"},
      {"#fff", "error: formula '#fff' fails: unknown name #fff: variables are written with $, "
               "such as $hour"},
      {"#abcdeg", "error: formula '#abcdeg' fails: unknown name #abcdeg: variables are written "
                  "with $, such as $hour"},
      {"\"#nope\"", "error: formula '\"#nope\"' fails: gives the text \"#nope\", not a color"},
      {"\"#ab\\\"c\"",
       "error: formula '\"#ab\\\"c\"' fails: gives the text \"#ab\\\"c\", not a color"},
      {"(1, 2)", "error: formula '(1, 2)' fails: gives no value"},
      {"()", "error: formula '()' fails: gives no value"},
      {"mix(#ff0000, #0000ff)",
       "error: formula 'mix(#ff0000, #0000ff)' fails: Error: write mix(color, color, share)"},
      // Engine messages show the author's names: "__" reads as "$".
      {"$nope(1)", "error: formula '$nope(1)' fails: Function identifier is not bound to "
                   "anything by context: \"$nope\"."},
  });
}

TEST(ValueExpression, TrialRunsAtMidnight) {
  // Fails at 05:00 only: the trial at midnight passes.
  const auto expression = ValueExpression::compile("10 / ($hour - 5)", {});
  ASSERT_TRUE(expression.ok()) << expression.error().message;
  EXPECT_EQ(testing::value_text(expression.value().evaluate(at(0, 0))), "Number(-2)");
  const auto failure = expression.value().evaluate(at(5, 0));
  ASSERT_FALSE(failure.ok());
  EXPECT_TRUE(failure.error().message.starts_with("formula '10 / ($hour - 5)' fails: "))
      << failure.error().message;

  // Fail at midnight only, where $hour is 0 and $hour12 is 12.
  for (const char* formula : {"10 / $hour", "10 / ($hour12 - 12)"}) {
    const auto at_midnight = ValueExpression::compile(formula, {});
    ASSERT_FALSE(at_midnight.ok()) << formula;
    const std::string& message = at_midnight.error().message;
    EXPECT_TRUE(message.starts_with("formula '" + std::string(formula) + "' fails: ")) << message;
    // The trial's failure carries a single "formula '...' fails:" prefix, not a second one nested
    // inside the first.
    EXPECT_EQ(message.find("fails: formula"), std::string::npos) << message;
  }
}

TEST(ValueExpression, CompileCanHandBackTheValueOfTheTrial) {
  // The trial value comes back with the expression. For example, $hour12 is 12 at midnight, so 12
  // * 30 gives 360.
  for (const auto& [formula, value] : std::vector<std::pair<std::string, std::string>>{
           {"$hour12 * 30", "Number(360)"},
           {"$hour == 0 and $minute == 0", "Bool(true)"},
           {"\" 90 \"", "Text(\" 90 \")"},
       }) {
    const auto compiled = ValueExpression::compile_with_midnight_value(formula, {});
    ASSERT_TRUE(compiled.ok()) << compiled.error().message;
    EXPECT_EQ(compiled->expression.source(), formula);
    EXPECT_EQ(testing::value_text(compiled->value), value) << formula;
  }
  // The same errors as compile, byte for byte.
  for (const char* formula : {"(1 + 2", "10 / $hour", "$nope"}) {
    const auto compiled = ValueExpression::compile_with_midnight_value(formula, {});
    const auto plain = ValueExpression::compile(formula, {});
    ASSERT_FALSE(compiled.ok()) << formula;
    ASSERT_FALSE(plain.ok()) << formula;
    EXPECT_EQ(compiled.error().message, plain.error().message);
  }
}

TEST(ValueExpression, WithoutATimeTheTimeVariablesDoNotExist) {
  const auto expression = ValueExpression::compile("$hour12 * 30", {});
  ASSERT_TRUE(expression.ok());
  // Evaluating with no time leaves the $ time variables undefined. At 13:05 $hour12 is 1, so the
  // result is 30.
  EXPECT_EQ(testing::value_text(expression.value().evaluate(std::nullopt)),
            "error: formula '$hour12 * 30' fails: unknown variable $hour12");
  EXPECT_EQ(testing::value_text(expression.value().evaluate(at(13, 5))), "Number(30)");
}

TEST(ValueExpression, NumberReadsEveryKindAndNeverFails) {
  // -1e300 is beyond float range and becomes -infinity, and true and false read as 1 and 0. Text
  // reads as a number after surrounding whitespace, newline included, with an optional sign.
  // Unreadable or empty text, a colour and a failed evaluation all give 0.
  const struct {
    std::string formula;
    ClockTime time;
    float number;
  } cases[] = {
      {"1.5", {}, 1.5F},
      {"$minute * 6", at(0, 10), 60},
      {"0.1", {}, 0.1F},
      {"-1e300", {}, -std::numeric_limits<float>::infinity()},
      {"true", {}, 1},
      {"false", {}, 0},
      {"\" -2.5e1\n\"", {}, -25},
      {"\"+3\"", {}, 3},
      {"\"three\"", {}, 0},
      {"\"\"", {}, 0},
      {"#ff0000", {}, 0},
      {"10 / ($hour - 5)", at(5, 0), 0},
  };
  for (const auto& c : cases) {
    const auto expression = ValueExpression::compile(c.formula, {});
    ASSERT_TRUE(expression.ok()) << expression.error().message;
    EXPECT_EQ(expression.value().number(c.time), c.number) << c.formula;
  }
}

TEST(ValueExpression, NumberOfANotANumberTextIsNaN) {
  // NaN equals nothing, so EXPECT_EQ could never match it and std::isnan is checked instead.
  const auto expression = ValueExpression::compile("\"nan\"", {});
  ASSERT_TRUE(expression.ok());
  EXPECT_TRUE(std::isnan(expression.value().number({})));
}

TEST(ValueExpression, CopiesShareTheCompiledFormula) {
  // The copy's formula() is the very same object as the original's, not a recompiled one.
  const auto expression = ValueExpression::compile("$second", {});
  ASSERT_TRUE(expression.ok());
  const ValueExpression copy = expression.value();
  EXPECT_EQ(&copy.formula(), &expression.value().formula());
  EXPECT_EQ(copy.source(), "$second");
}

TEST(ValueExpression, DebugFormQuotesTheSource) {
  // The debug form quotes the source and escapes its backslashes, quotes and newline.
  const auto expression = ValueExpression::compile("\"a\\\"b\" + \"\n\"", {});
  ASSERT_TRUE(expression.ok()) << expression.error().message;
  EXPECT_EQ(expression.value().debug_form(), R"(ValueExpression("\"a\\\"b\" + \"\n\""))");
}

}  // namespace
}  // namespace quarn
