/*
 * Pins the whole message text of each EngineError kind, the is and as queries that tell kinds
 * apart, and the expect_* readers that turn a Value into its payload or into the error naming it.
 * The shared values five and text give the messages a fixed form, Int(5) and String("a b"), so any
 * change of wording, punctuation or value form shows up here.
 */
#include "zephrin/error.h"
#include "zephrin/expect.h"

#include <gtest/gtest.h>

#include <limits>

namespace quarn::zephrin {
namespace {

using E = EngineError;

const Value five = Value::from_int(5);
const Value text = Value::from_text("a b");

TEST(ErrorMessage, EveryKind) {
  // The Int minimum, used where the value one step below it or its negation cannot be represented.
  const std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
  struct Case {
    EngineError error;
    const char* message;
  };
  // The wording is exact to the character. "1 arguments" stays unpluralised, and KindCombination
  // and UnmatchedQuote end without a period. An identifier holding a quote prints with that quote
  // escaped by a backslash. The overflow messages show plain values, so Float 2.0 prints as 2 and
  // the negated minimum as "--9223372036854775808".
  const Case cases[] = {
      {E::OperatorArgumentCount{2, 1}, "An operator expected 2 arguments, but got 1."},
      {E::OperatorArgumentCount{1, 0}, "An operator expected 1 arguments, but got 0."},
      {E::NotString{five}, "Expected a Value::String, but got Int(5)."},
      {E::NotInt{text}, "Expected a Value::Int, but got String(\"a b\")."},
      {E::NotNumber{text}, "Expected a Value::Float or Value::Int, but got String(\"a b\")."},
      {E::NotNumberOrString{Value::from_boolean(true)},
       "Expected a Value::Number or a Value::String, but got Boolean(true)."},
      {E::NotBoolean{five}, "Expected a Value::Boolean, but got Int(5)."},
      {E::NotTuple{Value()}, "Expected a Value::Tuple, but got Empty."},
      {E::TupleLengthMismatch{3, Value::from_tuple({five})},
       "Expected a Value::Tuple of length 3, but got Tuple([Int(5)])."},
      {E::TupleLengthOutOfRange{2, 3, Value::from_tuple({})},
       "Expected a Value::Tuple of length 2 to 3, but got Tuple([])."},
      {E::AppendToLeaf{}, "Tried to append a node to a leaf node."},
      {E::UnboundVariable{"__x"}, "Variable identifier is not bound to anything by context: \"__x\"."},
      {E::UnboundFunction{"f\""}, "Function identifier is not bound to anything by context: \"f\\\"\"."},
      {E::NotOneOfKinds{{ValueKind::String, ValueKind::Tuple}, five},
       "Expected one of [String, Tuple], but got Int(5)."},
      {E::KindCombination{OperatorKind::Add, {ValueKind::String, ValueKind::Int}},
       "The operator Add was called with a wrong combination of types: [String, Int]"},
      {E::KindCombination{Operator::constant(Value::from_float(2)), {}},
       "The operator Const { value: Float(2.0) } was called with a wrong combination of types: []"},
      {E::KindCombination{Operator::function("f"), {ValueKind::Empty}},
       "The operator FunctionIdentifier { identifier: \"f\" } was called with a wrong combination "
       "of types: [Empty]"},
      {E::UnmatchedOpen{}, "Found an unmatched opening parenthesis '('."},
      {E::UnmatchedClose{}, "Found an unmatched closing parenthesis ')'."},
      {E::UnmatchedQuote{}, "Found an unmatched double quote '\"'"},
      {E::MissingOperator{},
       "Found an opening parenthesis that is preceded by something that does not take any "
       "arguments on the right, or found a closing parenthesis that is succeeded by something "
       "that does not take any arguments on the left."},
      {E::LonePartialToken{"&", " "}, "Found a partial token '&' that should not be followed by ' '."},
      {E::LonePartialToken{"|", std::nullopt},
       "Found a partial token '|' that should be followed by another partial token."},
      {E::AddOverflow{Value::from_int(std::numeric_limits<std::int64_t>::max()), Value::from_int(1)},
       "Error adding 9223372036854775807 + 1"},
      {E::SubtractOverflow{Value::from_int(smallest), Value::from_int(1)},
       "Error subtracting -9223372036854775808 - 1"},
      {E::NegateOverflow{Value::from_int(smallest)}, "Error negating --9223372036854775808"},
      {E::MultiplyOverflow{Value::from_float(2.0), text}, "Error multiplying 2 * \"a b\""},
      {E::DivideFailure{Value::from_int(1), Value::from_int(0)}, "Error dividing 1 / 0"},
      {E::ModuloFailure{Value::from_int(5), Value::from_int(0)}, "Error modulating 5 % 0"},
      {E::ContextReadOnly{}, "Cannot manipulate context"},
      {E::BadEscape{"\\n"}, "Illegal escape sequence: \\n"},
      {E::IndexOutOfRange{}, "Tried to access a tuple or string at an invalid index"},
      {E::Custom{"unmatched inline comment"}, "Error: unmatched inline comment"},
  };
  // Each case is checked on its own, so one wrong message does not hide the others.
  for (const Case& c : cases) EXPECT_EQ(c.error.message(), c.message);
}

// is tells whether the error holds that kind; as gives a pointer to that kind's payload, or null
// for any other kind, as the Custom check shows.
TEST(ErrorKind, TellsKindsApart) {
  const EngineError error = E::UnboundFunction{"f"};
  EXPECT_TRUE(error.is<E::UnboundFunction>());
  EXPECT_FALSE(error.is<E::UnboundVariable>());
  ASSERT_NE(error.as<E::UnboundFunction>(), nullptr);
  EXPECT_EQ(error.as<E::UnboundFunction>()->identifier, "f");
  EXPECT_EQ(error.as<E::Custom>(), nullptr);
}

// Each reader returns the payload on a match and the matching Not* error otherwise; expect_int
// rejects a Float even when its value is whole, as Float(5.0) shows.
TEST(TypedReaders, PayloadOrErrorNamingTheValue) {
  EXPECT_EQ(expect_string(text).value(), "a b");
  EXPECT_EQ(expect_string(five).error().message(), "Expected a Value::String, but got Int(5).");
  EXPECT_EQ(expect_int(five).value(), 5);
  EXPECT_EQ(expect_int(Value::from_float(5)).error().message(),
            "Expected a Value::Int, but got Float(5.0).");
  EXPECT_EQ(expect_number(five).value(), 5.0);
  EXPECT_EQ(expect_number(Value::from_float(0.25)).value(), 0.25);
  // expect_number widens an Int to a double: 9007199254740993 is 2^53 + 1, which a double cannot
  // hold, so it becomes 9007199254740992.
  EXPECT_EQ(expect_number(Value::from_int(9007199254740993)).value(), 9007199254740992.0);
  EXPECT_TRUE(expect_number(text).error().is<E::NotNumber>());
  EXPECT_EQ(expect_boolean(Value::from_boolean(true)).value(), true);
  EXPECT_TRUE(expect_boolean(five).error().is<E::NotBoolean>());
  EXPECT_TRUE(expect_number_or_string(text).ok());
  EXPECT_TRUE(expect_number_or_string(Value::from_float(1)).ok());
  // An Int passes as a number, just as a Float or a String passes; Empty does not.
  EXPECT_TRUE(expect_number_or_string(five).ok());
  EXPECT_TRUE(expect_number_or_string(Value()).error().is<E::NotNumberOrString>());
}

// Length bounds are inclusive. A pair passes 2 to 3 and fails 3 to 3, using the range form of the
// message even with equal ends. A non-tuple fails as NotTuple before any length is looked at.
TEST(TypedReaders, TupleLengthRange) {
  const Value pair = Value::from_tuple({five, text});
  ASSERT_TRUE(expect_tuple_length(pair, 2, 3).ok());
  EXPECT_EQ(expect_tuple_length(pair, 2, 3)->size(), 2u);
  EXPECT_EQ(expect_tuple_length(pair, 3, 3).error().message(),
            "Expected a Value::Tuple of length 3 to 3, but got Tuple([Int(5), String(\"a b\")]).");
  EXPECT_EQ(expect_tuple_length(five, 0, 1).error().message(),
            "Expected a Value::Tuple, but got Int(5).");
}

TEST(TypedReaders, TupleOfAnyOrExactLength) {
  const Value pair = Value::from_tuple({five, text});
  EXPECT_EQ(expect_tuple(Value::from_tuple({}))->size(), 0u);
  EXPECT_EQ(expect_tuple(pair)->size(), 2u);
  EXPECT_TRUE(expect_tuple(text).error().is<E::NotTuple>());
  ASSERT_TRUE(expect_tuple_of(pair, 2).ok());
  // expect_tuple_of gives the tuple's own elements rather than copies: element 1 has the same
  // address as in pair.
  EXPECT_EQ(&(*expect_tuple_of(pair, 2))[1], &pair.as_tuple()->at(1));
  const auto short_pair = expect_tuple_of(pair, 3);
  // A length that is too short or too long is a TupleLengthMismatch with the single-length
  // message, as the check for 1 shows too.
  EXPECT_TRUE(short_pair.error().is<E::TupleLengthMismatch>());
  EXPECT_EQ(short_pair.error().message(),
            "Expected a Value::Tuple of length 3, but got Tuple([Int(5), String(\"a b\")]).");
  EXPECT_EQ(expect_tuple_of(pair, 1).error().message(),
            "Expected a Value::Tuple of length 1, but got Tuple([Int(5), String(\"a b\")]).");
  // A non-tuple fails as NotTuple even when the length asked for is 0.
  EXPECT_EQ(expect_tuple_of(five, 0).error().message(), "Expected a Value::Tuple, but got Int(5).");
}

}  // namespace
}  // namespace quarn::zephrin
