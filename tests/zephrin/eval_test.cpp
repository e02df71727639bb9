/*
 * Compiles whole texts, evaluates them with Node::eval and compares the debug form of the value,
 * or the error message, with the expected text. expect_results runs a list of cases against one
 * context, an EmptyContext by default, and names the failing text. MapContext supplies variables
 * and functions where a case needs them. The cases fix integer exactness and overflow, float
 * rules, mixed operand kinds, evaluation order, calls through the context and one compiled Node
 * shared by threads.
 */
#include "zephrin/compile.h"
#include "zephrin/tree.h"

#include "tests/zephrin/engine_support.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quarn::zephrin {
namespace {

using testing::eval_of;
using testing::MapContext;

struct Case {
  std::string text;
  std::string result;
};

void expect_results(const std::vector<Case>& cases, const EvalContext& context) {
  for (const Case& c : cases) EXPECT_EQ(eval_of(c.text, context), c.result) << "text: " << c.text;
}

void expect_results(const std::vector<Case>& cases) { expect_results(cases, EmptyContext()); }

// The smallest Int, which no literal can write.
const std::string smallest = "(-9223372036854775807 - 1)";

// Int operands give Int results. Division truncates toward zero, so -7 / 2 is -3, and the
// remainder takes the dividend's sign: -7 % 2 is -1 and 7 % -2 is 1. 3037000499 squared is
// 9223372030926249001, just under the maximum 9223372036854775807, so it still fits.
TEST(Eval, IntegerArithmeticIsExact) {
  expect_results({
      {"1 + 2 * 3", "Int(7)"},
      {"7 / 2", "Int(3)"},
      {"-7 / 2", "Int(-3)"},
      {"7 / -2", "Int(-3)"},
      {"7 % 2", "Int(1)"},
      {"-7 % 2", "Int(-1)"},
      {"7 % -2", "Int(1)"},
      {"10 - 2 - 3", "Int(5)"},
      {"--1", "Int(1)"},
      {"-0", "Int(0)"},
      {smallest, "Int(-9223372036854775808)"},
      {"9223372036854775807 - 9223372036854775807", "Int(0)"},
      {"3037000499 * 3037000499", "Int(9223372030926249001)"},
      {smallest + " / 1", "Int(-9223372036854775808)"},
      {smallest + " % -2", "Int(0)"},
  });
}

// Overflow and zero divisors are errors naming both operands, with no wrapped value. 3037000500
// squared passes the maximum, and the minimum divided by -1 would be one past it. The minimum % -1
// and negating the minimum fail as well.
TEST(Eval, IntegerFailuresAreDecidedBeforeTheOperation) {
  expect_results({
      {"9223372036854775807 + 1", "error: Error adding 9223372036854775807 + 1"},
      {smallest + " + -1", "error: Error adding -9223372036854775808 + -1"},
      {"-9223372036854775807 - 2", "error: Error subtracting -9223372036854775807 - 2"},
      {"0 - " + smallest, "error: Error subtracting 0 - -9223372036854775808"},
      {"4611686018427387904 * 2", "error: Error multiplying 4611686018427387904 * 2"},
      {"3037000500 * -3037000500", "error: Error multiplying 3037000500 * -3037000500"},
      {smallest + " * -1", "error: Error multiplying -9223372036854775808 * -1"},
      {"1 / 0", "error: Error dividing 1 / 0"},
      {"0 / 0", "error: Error dividing 0 / 0"},
      {"5 % 0", "error: Error modulating 5 % 0"},
      {smallest + " / -1", "error: Error dividing -9223372036854775808 / -1"},
      {smallest + " % -1", "error: Error modulating -9223372036854775808 % -1"},
      {"-" + smallest, "error: Error negating --9223372036854775808"},
  });
}

// A Float operand makes the result Float, and Float division by zero gives inf, -inf or NaN rather
// than an error. ^ gives Float even for Int operands and groups from the left: 2 ^ 3 ^ 2 is (2 ^
// 3) ^ 2 = 64, not 512. In 2 ^ (1 / 2) the exponent is the Int division 1 / 2 = 0, giving 1.0. -2
// ^ 2 is -4.0, so ^ binds tighter than unary minus.
TEST(Eval, FloatArithmetic) {
  expect_results({
      {"7.0 / 2", "Float(3.5)"},
      {"1.0 / 0", "Float(inf)"},
      {"-1 / 0.0", "Float(-inf)"},
      {"0.0 / 0", "Float(NaN)"},
      {"1 + 0.5", "Float(1.5)"},
      {"0.5 - 1", "Float(-0.5)"},
      {"3 * 0.5", "Float(1.5)"},
      {"7 % 2.5", "Float(2.0)"},
      {"-7.5 % 2", "Float(-1.5)"},
      {"5.0 % 0", "Float(NaN)"},
      {"1e308 * 10", "Float(inf)"},
      {"-(0.0)", "Float(-0.0)"},
      {"9007199254740993 + 0.0", "Float(9007199254740992.0)"},
      {"9223372036854775807 + 1.0", "Float(9.223372036854776e18)"},
      {"2 ^ 3", "Float(8.0)"},
      {"2 ^ -1", "Float(0.5)"},
      {"2 ^ (1 / 2)", "Float(1.0)"},
      {"2 ^ 3 ^ 2", "Float(64.0)"},
      {"-2 ^ 2", "Float(-4.0)"},
      {"(-8) ^ (1 / 3.0)", "Float(NaN)"},
      {"0 ^ 0", "Float(1.0)"},
  });
}

// Only + takes Strings, and only two Strings together. An Int or Float beside a String fails as a
// kind combination, while a Boolean or Empty fails the number-or-string check. The other operators
// take numbers only.
TEST(Eval, TextsJoinAndNothingElseMixes) {
  expect_results({
      {"\"a\" + \"b\"", "String(\"ab\")"},
      {"\"\" + \"\"", "String(\"\")"},
      {"\"a\" + 1", "error: The operator Add was called with a wrong combination of types: [String, Int]"},
      {"1.5 + \"a\"",
       "error: The operator Add was called with a wrong combination of types: [Float, String]"},
      {"1 + true", "error: Expected a Value::Number or a Value::String, but got Boolean(true)."},
      {"() + 1", "error: Expected a Value::Number or a Value::String, but got Empty."},
      {"\"a\" - \"b\"", "error: Expected a Value::Float or Value::Int, but got String(\"a\")."},
      {"1 * \"b\"", "error: Expected a Value::Float or Value::Int, but got String(\"b\")."},
      {"(1, 2) / 2", "error: Expected a Value::Float or Value::Int, but got Tuple([Int(1), Int(2)])."},
      {"\"2\" ^ 2", "error: Expected a Value::Float or Value::Int, but got String(\"2\")."},
      {"-\"a\"", "error: Expected a Value::Float or Value::Int, but got String(\"a\")."},
  });
}

// Equality also compares kinds, so Int 1 does not equal Float 1.0 and tuples differ when one
// element's kind differs; NaN equals nothing. Ordering mixes Int and Float, but any NaN makes it
// false. Strings order by character code, not by alphabet: "B" < "a" and "é" > "z".
TEST(Eval, Comparisons) {
  expect_results({
      {"1 == 1.0", "Boolean(false)"},
      {"1 != 1.0", "Boolean(true)"},
      {"0.0 == -0.0", "Boolean(true)"},
      {"\"a\" == \"a\"", "Boolean(true)"},
      {"(1, 2) == (1, 2)", "Boolean(true)"},
      {"(1, 2) == (1, 2.0)", "Boolean(false)"},
      {"() == ()", "Boolean(true)"},
      {"nan == nan", "Boolean(false)"},
      {"nan != nan", "Boolean(true)"},
      {"1 < 1.5", "Boolean(true)"},
      {"2 >= 2", "Boolean(true)"},
      {"2 <= 1", "Boolean(false)"},
      {"9223372036854775807 > 9223372036854775806", "Boolean(true)"},
      {"nan < 1", "Boolean(false)"},
      {"nan >= nan", "Boolean(false)"},
      {"1 <= nan", "Boolean(false)"},
      {"\"b\" > \"a\"", "Boolean(true)"},
      {"\"B\" < \"a\"", "Boolean(true)"},
      {"\"ab\" < \"b\"", "Boolean(true)"},
      {"\"a\" < \"ab\"", "Boolean(true)"},
      {"\"é\" > \"z\"", "Boolean(true)"},
      {"\"a\" >= \"a\"", "Boolean(true)"},
      {"2 < \"a\"", "error: Expected a Value::Float or Value::Int, but got String(\"a\")."},
      {"\"a\" > 2", "error: Expected a Value::Float or Value::Int, but got String(\"a\")."},
      {"true < 1", "error: Expected a Value::Number or a Value::String, but got Boolean(true)."},
      {"1 < (1, 2)",
       "error: Expected a Value::Number or a Value::String, but got Tuple([Int(1), Int(2)])."},
  });
}

// && and || do not short-circuit: false && 1 and true || 1 still fail on the second operand, and
// false && x reports the unbound x.
TEST(Eval, LogicReadsBothOperands) {
  expect_results({
      {"true && false", "Boolean(false)"},
      {"true || false", "Boolean(true)"},
      {"!true", "Boolean(false)"},
      {"!(1 < 2) || 1 == 1", "Boolean(true)"},
      {"true && 1", "error: Expected a Value::Boolean, but got Int(1)."},
      {"false && 1", "error: Expected a Value::Boolean, but got Int(1)."},
      {"true || 1", "error: Expected a Value::Boolean, but got Int(1)."},
      {"1 || true", "error: Expected a Value::Boolean, but got Int(1)."},
      {"!1", "error: Expected a Value::Boolean, but got Int(1)."},
      {"false && x", "error: Variable identifier is not bound to anything by context: \"x\"."},
      {"true || f(1)", "error: Function identifier is not bound to anything by context: \"f\"."},
  });
}

// The empty text and () both give Empty, and a trailing comma adds an Empty element. The comma
// binds tighter than ;, which evaluates every part and keeps the last, so an error in a middle
// part fails the whole text.
TEST(Eval, SequencesAndGroups) {
  expect_results({
      {"", "Empty"},
      {"()", "Empty"},
      {"(1)", "Int(1)"},
      {"1, 2", "Tuple([Int(1), Int(2)])"},
      {"1,", "Tuple([Int(1), Empty])"},
      {"(1, 2), 3", "Tuple([Tuple([Int(1), Int(2)]), Int(3)])"},
      {"1; 2", "Int(2)"},
      {"1; 2, 3", "Tuple([Int(2), Int(3)])"},
      {"1, 2; 3", "Int(3)"},
      {";", "Empty"},
      {"1; 2 / 0; 3", "error: Error dividing 2 / 0"},
  });
}

// Each assignment fails with ContextReadOnly, even with a literal on the left. The right side is
// evaluated first, so x = 1 / 0 reports the division. The last case shows x still holds 1.
TEST(Eval, AssignmentsFail) {
  MapContext context;
  context.values["x"] = Value::from_int(1);
  expect_results(
      {
          {"x = 1", "error: Cannot manipulate context"},
          {"x += 1", "error: Cannot manipulate context"},
          {"y ||= true", "error: Cannot manipulate context"},
          {"x = 1 / 0", "error: Error dividing 1 / 0"},
          {"1 = 2", "error: Cannot manipulate context"},
          {"x", "Int(1)"},
      },
      context);
}

// A missing operand is reported with the count the operator expected; in 1 / 0 + the present
// operand's own error comes first.
TEST(Eval, WrongOperandCounts) {
  expect_results({
      {"+", "error: An operator expected 2 arguments, but got 0."},
      {"1 +", "error: An operator expected 2 arguments, but got 1."},
      {"* 2", "error: An operator expected 2 arguments, but got 1."},
      {"-", "error: An operator expected 1 arguments, but got 0."},
      {"!", "error: An operator expected 1 arguments, but got 0."},
      {"1 / 0 +", "error: Error dividing 1 / 0"},
  });
}

// Lookups are case sensitive, and an unbound name is reported on whichever side it stands.
TEST(Eval, VariablesComeFromTheContext) {
  MapContext context;
  context.values["x"] = Value::from_int(5);
  context.values["name"] = Value::from_text("clock");
  expect_results(
      {
          {"x * 2", "Int(10)"},
          {"name + \"!\"", "String(\"clock!\")"},
          {"y + x", "error: Variable identifier is not bound to anything by context: \"y\"."},
          {"x + y", "error: Variable identifier is not bound to anything by context: \"y\"."},
          {"X", "error: Variable identifier is not bound to anything by context: \"X\"."},
      },
      context);
}

// A context function shadows a built-in of the same name, as max does, while min, if and math::abs
// fall through to the built-ins. One argument needs no parentheses, and echo() passes Empty. A
// function's own error comes back as the Custom message, and an argument's error comes before the
// call.
TEST(Eval, CallsAskTheContextFirstThenTheBuiltIns) {
  MapContext context;
  context.functions["echo"] = [](const Value& argument) { return Result<Value, EngineError>(argument); };
  context.functions["max"] = [](const Value&) { return Result<Value, EngineError>(Value::from_text("mine")); };
  context.functions["broken"] = [](const Value&) -> Result<Value, EngineError> {
    return fail_with(EngineError::Custom{"write broken(x)"});
  };
  expect_results(
      {
          {"echo(1, 2)", "Tuple([Int(1), Int(2)])"},
          {"echo()", "Empty"},
          {"echo(1)", "Int(1)"},
          {"echo 1", "Int(1)"},
          {"echo echo \"a\"", "String(\"a\")"},
          {"echo(1) + 1", "Int(2)"},
          {"max(1, 2)", "String(\"mine\")"},
          {"min(3, 2)", "Int(2)"},
          {"if(false, 1, 2)", "Int(2)"},
          {"math::abs(-3)", "Int(3)"},
          {"broken(1)", "error: Error: write broken(x)"},
          {"nope(1)", "error: Function identifier is not bound to anything by context: \"nope\"."},
          {"Echo(1)", "error: Function identifier is not bound to anything by context: \"Echo\"."},
          {"echo(1 / 0)", "error: Error dividing 1 / 0"},
      },
      context);
  // Without the MapContext the same names reach only the built-ins: echo is unbound and max is the
  // built-in again.
  expect_results({{"echo(1)", "error: Function identifier is not bound to anything by context: \"echo\"."},
                  {"max(1, 2)", "Int(2)"}});
}

// Calls Operator::eval directly with argument lists no text can produce. An empty Tuple gives
// Tuple([]) where the text () gives Empty, and a variable write with no arguments yields its
// identifier as a String.
TEST(Eval, OperatorsOnArgumentListsNoTextCanBuild) {
  const EmptyContext context;
  const auto eval = [&](const Operator& op, std::vector<Value> arguments) {
    const auto result = op.eval(arguments, context);
    return result.ok() ? result->debug_form() : "error: " + result.error().message();
  };
  EXPECT_EQ(eval(OperatorKind::Chain, {}), "error: An operator expected 1 arguments, but got 0.");
  EXPECT_EQ(eval(OperatorKind::Tuple, {}), "Tuple([])");
  EXPECT_EQ(eval(OperatorKind::RootNode, {}), "Empty");
  EXPECT_EQ(eval(Operator::variable_write("x"), {}), "String(\"x\")");
  EXPECT_EQ(eval(Operator::constant(Value::from_int(4)), {Value()}),
            "error: An operator expected 0 arguments, but got 1.");
  EXPECT_EQ(eval(Operator::function("f"), {}), "error: An operator expected 1 arguments, but got 0.");
  EXPECT_EQ(eval(OperatorKind::OrAssign, {}), "error: Cannot manipulate context");
}

Node compiled(std::string_view text) {
  auto tree = compile(text);
  EXPECT_TRUE(tree.ok()) << tree.error().message();
  return std::move(tree).value();
}

TEST(Eval, TheDeepestTreeEvaluatesOnAThread) {
  std::string text = "1";
  // Wraps "1" in max_tree_depth - 2 pairs of parentheses; if max_tree_depth were 5, the text would
  // be (((1))).
  for (std::size_t i = 2; i < max_tree_depth; ++i) text = "(" + text + ")";
  const Node tree = compiled(text);
  std::string result;
  // Evaluation runs on a new std::thread, whose stack may be smaller than the main thread's, so
  // the deepest accepted tree must fit there too.
  std::thread([&] { result = tree.eval(EmptyContext())->debug_form(); }).join();
  EXPECT_EQ(result, "Int(1)");
}

TEST(Eval, OneTreeManyThreads) {
  const Node tree = compiled("(x * 3 + 1, \"t\" + str::from(x), if(x % 2 == 0, 1.5, -x))");
  // results is sized before any thread starts, so each thread writes only its own slot and the
  // vector never reallocates.
  std::vector<std::string> results(8);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < results.size(); ++t) {
    threads.emplace_back([&, t] {
      MapContext context;
      // Each thread has its own context; only the compiled tree is shared.
      context.values["x"] = Value::from_int(static_cast<std::int64_t>(t));
      for (int round = 0; round < 200; ++round) results[t] = tree.eval(context)->debug_form();
    });
  }
  for (std::thread& thread : threads) thread.join();
  // For x = 2: 2 * 3 + 1 = 7, "t" joined with "2", and 2 % 2 == 0 picks Float 1.5. For x = 7 the
  // odd branch gives Int -7.
  EXPECT_EQ(results[2], "Tuple([Int(7), String(\"t2\"), Float(1.5)])");
  EXPECT_EQ(results[7], "Tuple([Int(22), String(\"t7\"), Int(-7)])");
}

}  // namespace
}  // namespace quarn::zephrin
