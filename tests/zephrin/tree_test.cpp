/*
 * Checks how source text becomes an operator tree: grouping, precedence and associativity, prefix
 * operators, calls by juxtaposition, comma tuples and semicolon chains, incomplete operators, and
 * errors. tree_of renders each tree or error as one string, and expect_trees compares a prefix of
 * it. The depth tests hold max_tree_depth as the limit and check that inputs far past it end in an
 * error message.
 */
#include "zephrin/tree.h"

#include "tests/zephrin/engine_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn::zephrin {
namespace {

using testing::tree_of;

// One source text and the expected start of its rendered tree.
struct Case {
  std::string text;
  std::string tree;
};

void expect_trees(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Only the first 300 characters are compared, so cases made of 20,000 repeats stay cheap to
    // report. The echoed text is cut to 100 characters for the same reason.
    EXPECT_EQ(tree_of(c.text).substr(0, 300), c.tree) << "text: " << c.text.substr(0, 100);
  }
}

// Concatenates text count times. A count of 0 gives "".
std::string repeat(std::string_view text, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += text;
  return out;
}

// Expected error texts shared by the cases below.
const std::string unmatched_open = "error: Found an unmatched opening parenthesis '('.";
const std::string unmatched_close = "error: Found an unmatched closing parenthesis ')'.";
const std::string append_to_leaf = "error: Tried to append a node to a leaf node.";
const std::string missing_operator =
    "error: Found an opening parenthesis that is preceded by something that does not take any "
    "arguments on the right, or found a closing parenthesis that is succeeded by something that "
    "does not take any arguments on the left.";
// The text names 1000 levels, the depth limit the cap tests build around.
const std::string too_deep = "error: Error: expression nested deeper than 1000 levels";

// Each parenthesised group adds its own RootNode inside the outer one, so "((x))" has three
// levels. An empty group is a RootNode with no child.
TEST(OperatorTree, EmptyAndGroups) {
  expect_trees({
      {"", "RootNode()"},
      {"()", "RootNode(RootNode())"},
      {"(1)", "RootNode(RootNode(Int(1)))"},
      {"((x))", "RootNode(RootNode(RootNode(x)))"},
      {"(1 + 2) * 3", "RootNode(Mul(RootNode(Add(Int(1), Int(2))), Int(3)))"},
      {"(12) == 12", "RootNode(Eq(RootNode(Int(12)), Int(12)))"},
      {"1 - (2)", "RootNode(Sub(Int(1), RootNode(Int(2))))"},
      {"(1) - 2", "RootNode(Sub(RootNode(Int(1)), Int(2)))"},
      {"-(1)", "RootNode(Neg(RootNode(Int(1))))"},
  });
}

// "^" and the comparisons group from the left: 2^3^2 is (2^3)^2. "=" groups from the right and
// wraps its targets in Write. In "a = b += c" the compound assignment takes the whole "a = b" as
// its left side.
TEST(OperatorTree, PrecedenceAndGrouping) {
  expect_trees({
      {"1 + 2 * 3", "RootNode(Add(Int(1), Mul(Int(2), Int(3))))"},
      {"2 * 3 + 1", "RootNode(Add(Mul(Int(2), Int(3)), Int(1)))"},
      {"1 - 2 - 3", "RootNode(Sub(Sub(Int(1), Int(2)), Int(3)))"},
      {"2 ^ 3 ^ 2", "RootNode(Exp(Exp(Int(2), Int(3)), Int(2)))"},
      {"1 < 2 < 3", "RootNode(Lt(Lt(Int(1), Int(2)), Int(3)))"},
      {"a && b || c", "RootNode(Or(And(a, b), c))"},
      {"a || b && c", "RootNode(Or(a, And(b, c)))"},
      {"!a == b", "RootNode(Eq(Not(a), b))"},
      {"1 + 2 == 3 && x", "RootNode(And(Eq(Add(Int(1), Int(2)), Int(3)), x))"},
      {"7 % 4 / 2", "RootNode(Div(Mod(Int(7), Int(4)), Int(2)))"},
      {"a = b = c", "RootNode(Assign(Write(a), Assign(Write(b), c)))"},
      {"x += 1 + 2", "RootNode(AddAssign(Write(x), Add(Int(1), Int(2))))"},
      {"a = b += c", "RootNode(AddAssign(Assign(Write(a), Write(b)), c))"},
  });
}

// Prefix minus binds looser than "^" but tighter than "*", so -2^2 is -(2^2) and -x*2 is (-x)*2.
TEST(OperatorTree, PrefixOperators) {
  expect_trees({
      {"-1", "RootNode(Neg(Int(1)))"},
      {"2 * -3", "RootNode(Mul(Int(2), Neg(Int(3))))"},
      {"2 ^ -1", "RootNode(Exp(Int(2), Neg(Int(1))))"},
      {"-2 ^ 2", "RootNode(Neg(Exp(Int(2), Int(2))))"},
      {"- -1", "RootNode(Neg(Neg(Int(1))))"},
      {"a - -b", "RootNode(Sub(a, Neg(b)))"},
      {"!!true", "RootNode(Not(Not(Boolean(true))))"},
      {"-x * 2", "RootNode(Mul(Neg(x), Int(2)))"},
  });
}

// A name followed by an operand is a call, and calls nest to the right. "f -1" is still
// subtraction. A call binds tighter than "^", and parenthesised arguments keep their group's
// RootNode.
TEST(OperatorTree, FunctionCalls) {
  expect_trees({
      {"f x", "RootNode(Call(f, x))"},
      {"f -1", "RootNode(Sub(f, Int(1)))"},
      {"f(-1)", "RootNode(Call(f, RootNode(Neg(Int(1)))))"},
      {"f (-1)", "RootNode(Call(f, RootNode(Neg(Int(1)))))"},
      {"f()", "RootNode(Call(f, RootNode()))"},
      {"f(a, b, c)", "RootNode(Call(f, RootNode(Tuple(RootNode(a), RootNode(b), RootNode(c)))))"},
      {"f g x", "RootNode(Call(f, Call(g, x)))"},
      {"f x ^ 2", "RootNode(Exp(Call(f, x), Int(2)))"},
      {"f(x) + 1", "RootNode(Add(Call(f, RootNode(x)), Int(1)))"},
      {"-f x", "RootNode(Neg(Call(f, x)))"},
      {"f \"a\"", "RootNode(Call(f, String(\"a\")))"},
      {"f", "RootNode(f)"},
  });
}

// Each tuple or chain entry is wrapped in its own RootNode, and an empty slot in "a,,b", "a," or
// "," is an empty RootNode.
TEST(OperatorTree, Sequences) {
  expect_trees({
      {"a, b", "RootNode(Tuple(RootNode(a), RootNode(b)))"},
      {"a, b, c", "RootNode(Tuple(RootNode(a), RootNode(b), RootNode(c)))"},
      {"(a, b), c", "RootNode(Tuple(RootNode(RootNode(Tuple(RootNode(a), RootNode(b)))), RootNode(c)))"},
      {"a,,b", "RootNode(Tuple(RootNode(a), RootNode(), RootNode(b)))"},
      {"a,", "RootNode(Tuple(RootNode(a), RootNode()))"},
      {",", "RootNode(Tuple(RootNode(), RootNode()))"},
      {"1 + 2, 3", "RootNode(Tuple(RootNode(Add(Int(1), Int(2))), RootNode(Int(3))))"},
      {"a; b", "RootNode(Chain(RootNode(a), RootNode(b)))"},
      {"a; b, c", "RootNode(Chain(RootNode(a), Tuple(RootNode(b), RootNode(c))))"},
      {"a, (b; c)", "RootNode(Tuple(RootNode(a), RootNode(RootNode(Chain(RootNode(b), RootNode(c))))))"},
  });
}

// A semicolon after a comma sequence closes the tuple into the entry below it and
// continues (or starts) the chain there.
TEST(OperatorTree, SemicolonAfterCommaSequence) {
  // A following tuple becomes one chain entry, and chains stay flat: "a; b, c; d" has three
  // entries, not nested chains.
  expect_trees({
      {"a, b; c", "RootNode(Chain(RootNode(Tuple(RootNode(a), RootNode(b))), RootNode(c)))"},
      {"(a, b; c)",
       "RootNode(RootNode(Chain(RootNode(Tuple(RootNode(a), RootNode(b))), RootNode(c))))"},
      {"a; b, c; d", "RootNode(Chain(RootNode(a), Tuple(RootNode(b), RootNode(c)), RootNode(d)))"},
      {"a, b; c, d",
       "RootNode(Chain(RootNode(Tuple(RootNode(a), RootNode(b))), Tuple(RootNode(c), RootNode(d))))"},
      {"f(a, b; c)",
       "RootNode(Call(f, RootNode(Chain(RootNode(Tuple(RootNode(a), RootNode(b))), RootNode(c)))))"},
  });
}

// An operator with missing operands still builds, holding only the operands it has.
TEST(OperatorTree, IncompleteOperatorsBuild) {
  expect_trees({
      {"+", "RootNode(Add())"},
      {"1 +", "RootNode(Add(Int(1)))"},
      {"* 2", "RootNode(Mul(Int(2)))"},
      {"!", "RootNode(Not())"},
      {"1 + * 2", "RootNode(Add(Int(1), Mul(Int(2))))"},
  });
}

// Two operands side by side fail as appending to a leaf. A parenthesis next to something that
// takes no argument on that side fails with the longer missing-operator message.
TEST(OperatorTree, Errors) {
  expect_trees({
      {"(", unmatched_open},
      {"(()", unmatched_open},
      {"f(a, b", unmatched_open},
      {")", unmatched_close},
      {"a)", unmatched_close},
      {"a, b)", unmatched_close},
      {") (", unmatched_close},
      {"1 2", append_to_leaf},
      {"(1) 2", append_to_leaf},
      {"true false", append_to_leaf},
      {"x = 1 2", append_to_leaf},
      {"(1)(2)", missing_operator},
      {"1 (2)", missing_operator},
      {"1 + 2 (3)", missing_operator},
      {"f(1)(2)", missing_operator},
      {"(a, b)(c)", missing_operator},
  });
}

TEST(OperatorTree, DepthIsCapped) {
  // The bottom RootNode, one per parenthesis and the constant.
  const std::size_t groups = max_tree_depth - 2;
  // With groups set as above, this is the deepest parenthesised constant accepted. One more group,
  // a prefix minus or a chain of max_tree_depth additions each go one level past the cap.
  const std::string deepest = repeat("(", groups) + "1" + repeat(")", groups);
  EXPECT_TRUE(tree_of(deepest).starts_with("RootNode(RootNode(RootNode("));
  EXPECT_EQ(tree_of("(" + deepest + ")"), too_deep);
  EXPECT_EQ(tree_of("-" + deepest), too_deep);
  EXPECT_EQ(tree_of(repeat("1 + ", max_tree_depth) + "1"), too_deep);
}

// Each case nests 20,000 levels by a different route: parentheses, prefixes, binary operators,
// calls, assignments and tuples. Each one must end in the depth or parenthesis error.
TEST(OperatorTree, HugeInputsFailWithoutRecursing) {
  const std::size_t count = 20'000;
  expect_trees({
      {repeat("(", count) + "1" + repeat(")", count), too_deep},
      {repeat("(", count), unmatched_open},
      {repeat(")", count), unmatched_close},
      {repeat("-", count) + "1", too_deep},
      {repeat("!", count) + "x", too_deep},
      {repeat("1 + ", count) + "1", too_deep},
      {repeat("f ", count) + "x", too_deep},
      {repeat("a = ", count) + "1", too_deep},
      {repeat("(1, ", count) + "1" + repeat(")", count), too_deep},
  });
}

TEST(OperatorTree, WideSequencesAreFine) {
  // Width is not depth: 20,000 commas or chain steps stay far below the cap.
  for (const std::string& text : {repeat("1, ", 20'000) + "1", repeat("a; b, ", 20'000) + "1"}) {
    const std::string tree = tree_of(text);
    // Only the absence of an error is checked, because the tree is too long to spell out.
    EXPECT_FALSE(tree.starts_with("error")) << tree.substr(0, 200);
  }
}

}  // namespace
}  // namespace quarn::zephrin
