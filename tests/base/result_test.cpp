/*
 * Tests forward_error, which takes the error out of a failed Result and hands it to a Result of
 * another value type, to a Status, or to a Result whose error type is built from it. The cases
 * cover messages made by fail, a move-only error whose heap string keeps its address, a Narrow
 * error turned into Wide through Wide's constructor, and a concept check that only rvalue Results
 * are taken.
 */
#include "base/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace quarn {
namespace {

// An error that can only be moved.
struct MoveOnlyError {
  std::unique_ptr<std::string> text;
};

// An error kind, and the wider error built from it.
struct Narrow {
  int code;
};
struct Wide {
  // A converting constructor: the Wide error in the conversion test is built from the Narrow one
  // through it.
  Wide(Narrow narrow) : code(narrow.code) {}
  int code;
};

// True when forward_error accepts an expression of type R; declval of an lvalue reference type
// gives an lvalue, of an rvalue reference an rvalue.
template <class R>
concept forwards_error_of = requires { forward_error(std::declval<R>()); };

TEST(ForwardError, PassesTheErrorOnToAnotherValueType) {
  Result<int> parsed = fail("Unknown setting {}", "size");
  Result<std::string> forwarded = forward_error(std::move(parsed));
  ASSERT_FALSE(forwarded.ok());
  EXPECT_EQ(forwarded.error(), Error{"Unknown setting size"});

  Status status = forward_error(std::move(forwarded));
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message, "Unknown setting size");

  // A Status carries no value, yet its error still moves on into a Result<int>.
  Result<int> from_status = forward_error(std::move(status));
  ASSERT_FALSE(from_status.ok());
  EXPECT_EQ(from_status.error().message, "Unknown setting size");
}

TEST(ForwardError, MovesTheErrorOut) {
  auto text = std::make_unique<std::string>("moved");
  const std::string* address = text.get();
  Result<std::unique_ptr<int>, MoveOnlyError> failed = fail_with(MoveOnlyError{std::move(text)});
  Result<void, MoveOnlyError> forwarded = forward_error(std::move(failed));
  ASSERT_FALSE(forwarded.ok());
  // The same address shows the string object was moved through both Results, not copied.
  EXPECT_EQ(std::move(forwarded).error().text.get(), address);
}

TEST(ForwardError, ConvertsToAResultWhoseErrorIsBuiltFromIt) {
  Result<int, Narrow> failed = fail_with(Narrow{7});
  Result<std::string, Wide> forwarded = forward_error(std::move(failed));
  ASSERT_FALSE(forwarded.ok());
  EXPECT_EQ(forwarded.error().code, 7);
}

TEST(ForwardError, TakesOnlyAResultThatIsGivenUp) {
  // Lvalue Results, const or not, are refused, so a caller must hand one over with std::move.
  static_assert(!forwards_error_of<Result<int>&>);
  static_assert(!forwards_error_of<const Result<int>&>);
  static_assert(forwards_error_of<Result<int>&&>);
}

}  // namespace
}  // namespace quarn
