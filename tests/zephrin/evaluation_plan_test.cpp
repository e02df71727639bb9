/*
 * Checks that an EvaluationPlan built from a compiled tree gives the same value or first failure
 * as evaluating the tree with eval_of. It also checks that the plan counts one step per distinct
 * non-constant subtree and calls a function once per distinct argument expression. When the plan
 * is made with a context and a Varies predicate, it should compute at construction everything that
 * reads no varying variable. plan_eval_of and clock_context are the shared helpers: one compiles,
 * plans and renders the outcome as a string, and the other supplies the variables and the function
 * the texts use.
 */
#include "zephrin/evaluation_plan.h"

#include "tests/zephrin/engine_support.h"
#include "zephrin/compile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn::zephrin {
namespace {

using testing::eval_of;
using testing::MapContext;

// Compile failures and evaluation failures both become "error: " plus the message, because the
// string is compared with eval_of's output by EXPECT_EQ.
std::string plan_eval_of(std::string_view text, const EvalContext& context) {
  const auto tree = compile(text);
  if (!tree.ok()) return "error: " + tree.error().message();
  // The one-argument constructor takes no context, so nothing is computed ahead and every step
  // runs in eval.
  const EvaluationPlan plan(*tree);
  const auto value = plan.eval(context);
  return value.ok() ? value->debug_form() : "error: " + value.error().message();
}

// hour is Int 13 and second is Float 21.5. twice doubles an Int and fails with NotInt for anything
// else, so "twice(second)" takes the failing path.
MapContext clock_context() {
  MapContext context;
  context.values = {{"hour", Value::from_int(13)}, {"second", Value::from_float(21.5)}};
  context.functions["twice"] = [](const Value& argument) -> Result<Value, EngineError> {
    if (const std::int64_t* number = argument.as_int()) return Value::from_int(*number * 2);
    return fail_with(EngineError::NotInt{argument});
  };
  return context;
}

TEST(EvaluationPlan, GivesWhatTheTreeGivesValuesAndFirstFailures) {
  const MapContext context = clock_context();
  // Most texts repeat a subexpression so that shared subtrees get reused. "minute" and "nothing"
  // are absent from the context, so the two orderings of "hour / 0" and "minute" check that the
  // plan reports the same first failure as the tree.
  const std::vector<std::string> texts = {
      "1 + 2 * 3",
      "(hour + 23) % 24 + (hour + 23) % 24",
      "if(hour % 12 == 0, 12, hour % 12) + if(hour % 12 == 0, 12, hour % 12)",
      "twice(hour) + twice(hour) * twice(2)",
      "(1, \"a\", (hour, hour), 1.0, 1)",
      "\"ab\" + \"ab\" + \"ab\"",
      "0.0 == -0.0, 1 == 1.0",
      "second / 0 + second / 0.0",
      "hour / 0 + minute",
      "minute + hour / 0",
      "twice(second) + twice(second)",
      "nothing(1) + nothing(1)",
      "x = 1; x",
      "1; 2; hour; hour",
      "()",
      "min(hour, hour, 3, second)",
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(plan_eval_of(text, context), eval_of(text, context)) << "text: " << text;
  }
}

// Constants cost no step and equal subtrees are counted once. In the third case, the Adds (1, 2),
// (1.0, 2) and (1, 2.0) are three distinct steps, and with the two Muls that makes 5.
TEST(EvaluationPlan, ComputesEachDistinctSubtreeOnce) {
  const struct {
    std::string text;
    std::size_t steps;
  } cases[] = {
      {"1", 0},                              // a constant is no step
      {"(1 + 2) * (1 + 2)", 2},              // Add, Mul
      {"(1 + 2) * (1.0 + 2) * (1 + 2.0)", 5},  // an Int and a Float of one number differ
      {"hour + hour + hour", 3},             // hour, Add, Add
      {"f(hour) + g(hour)", 4},              // hour, f, g, Add
  };
  for (const auto& c : cases) {
    const auto tree = compile(c.text);
    ASSERT_TRUE(tree.ok()) << c.text;
    EXPECT_EQ(EvaluationPlan(*tree).step_count(), c.steps) << "text: " << c.text;
  }
}

// count returns its argument unchanged and counts its calls. 13 + 13 + 1 gives 27, and only "hour"
// and "1" are distinct arguments, so there are two calls.
TEST(EvaluationPlan, CallsAFunctionOncePerDistinctArgumentExpression) {
  MapContext context = clock_context();
  int calls = 0;
  context.functions["count"] = [&calls](const Value& argument) -> Result<Value, EngineError> {
    ++calls;
    return argument;
  };
  EXPECT_EQ(plan_eval_of("count(hour) + count(hour) + count(1)", context), "Int(27)");
  EXPECT_EQ(calls, 2);
}

// Only "hour" varies; "wave" and the functions are the same at every evaluation.
TEST(EvaluationPlan, ComputesWhatReadsNoVaryingVariableWhenMade) {
  MapContext context = clock_context();
  context.values["wave"] = Value::from_boolean(true);
  const EvaluationPlan::Varies varies = [](std::string_view name) { return name == "hour"; };
  const auto plan_of = [&](std::string_view text) {
    auto tree = compile(text);
    EXPECT_TRUE(tree.ok()) << text;
    // Passing the context and varies lets the plan fold, when it is made, every subtree that reads
    // only non-varying names and context functions.
    return EvaluationPlan(*tree, context, varies);
  };
  // hour, the tuple (true, hour, 0), the call and the sum.
  EXPECT_EQ(plan_of("if(wave && 2 > 1, hour, 0) + hour").step_count(), 4u);
  // No subtree reads "hour", so the whole sum is folded when the plan is made and no step is left.
  EXPECT_EQ(plan_of("twice(twice(3)) + twice(2)").step_count(), 0u);
  // The failing division stays.
  EXPECT_EQ(plan_of("hour + 1 / 0").step_count(), 3u);
  // Folded plans must still match eval_of, including failures that arise in constant parts ("1 /
  // 0", "twice(1.5)") and an unknown name.
  for (const std::string text : {"if(wave && 2 > 1, hour, 0) + hour", "twice(twice(3)) + 1.5",
                                 "hour + (1 / 0)", "hour + nothing", "twice(1.5) + hour", "hour / 0 + 1 / 0"}) {
    const auto tree = compile(text);
    ASSERT_TRUE(tree.ok()) << text;
    // The plan is evaluated with the same context it was folded with, so the precomputed values
    // agree with it.
    const auto value = EvaluationPlan(*tree, context, varies).eval(context);
    EXPECT_EQ(value.ok() ? value->debug_form() : "error: " + value.error().message(), eval_of(text, context))
        << "text: " << text;
  }
}

}  // namespace
}  // namespace quarn::zephrin
