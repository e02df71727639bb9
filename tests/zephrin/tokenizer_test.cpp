/*
 * Checks how tokenize splits source text into tokens: comments and white space, longest-match
 * symbols, number literals with their overflow and prefix rules, names, text literals and errors.
 * tokens_of turns each result into one comparable string, and expect_cases compares it with the
 * expected token list.
 */
#include "zephrin/tokenizer.h"

#include <gtest/gtest.h>

#include <string>

namespace quarn::zephrin {
namespace {

// The tokens' debug forms separated by spaces, or "error: " and the message.
std::string tokens_of(std::string_view text) {
  // A failed tokenize gives no tokens at all, so only its message is compared.
  const auto tokens = tokenize(text);
  if (!tokens.ok()) return "error: " + tokens.error().message();
  std::string out;
  for (const Token& token : tokens.value()) {
    // Adds a space before each token but the first, so an empty token list gives "".
    if (!out.empty()) out += ' ';
    out += token.debug_form();
  }
  return out;
}

// One source text and its expected tokens_of output.
struct Case {
  std::string text;
  std::string tokens;
};

void expect_cases(const std::vector<Case>& cases) {
  // The source text is printed with any failure, because many texts differ only in spacing.
  for (const Case& c : cases) EXPECT_EQ(tokens_of(c.text), c.tokens) << "text: " << c.text;
}

TEST(Tokenize, EmptyWhitespaceAndComments) {
  expect_cases({
      {"", ""},
      {" \t\n\r\v\f", ""},
      {"/* a */ // b", ""},
      {"/**/", ""},
      {"1/**/2", "Int(12)"},
      {"1// c\n2", "Int(12)"},
      {"1 // c\n2", "Int(1) Int(2)"},
      {"1/*\"*/", "Int(1)"},
      {"/*\"*/1", "Int(1)"},
      {"/* ** */x", "Name(\"x\")"},
      {"1 // to the end", "Int(1)"},
      {"\"/* not a comment */\"", "Text(\"/* not a comment */\")"},
  });
}

// The listed Unicode spaces and line separators split runs. U+0080, DEL and the zero-width space
// are not white space and stay inside the name.
TEST(Tokenize, UnicodeWhiteSpaceSeparatesRuns) {
  expect_cases({
      {"a\u00A0b", "Name(\"a\") Name(\"b\")"},
      {"a\u0085b", "Name(\"a\") Name(\"b\")"},
      {"a\u1680b\u2000c\u200Ad\u2028e\u2029f\u202Fg\u205Fh\u3000i",
       "Name(\"a\") Name(\"b\") Name(\"c\") Name(\"d\") Name(\"e\") Name(\"f\") Name(\"g\") "
       "Name(\"h\") Name(\"i\")"},
      {"a\u0080b", "Name(\"a\\u{80}b\")"},
      {"a\x7f" "b", "Name(\"a\\u{7f}b\")"},
      {"a\u200Bb", "Name(\"a\\u{200b}b\")"},
  });
}

// The longest symbol is taken first: "===" gives "==" then "=", while "a<>b" and "! =" stay two
// symbols. "a=-1" keeps "=" and "-" apart because "=-" is not a symbol.
TEST(Tokenize, Symbols) {
  expect_cases({
      {"+ - * / % ^", "+ - * / % ^"},
      {"== != > < >= <=", "== != > < >= <="},
      {"&& || !", "&& || !"},
      {"( ) , ;", "( ) , ;"},
      {"= += -= *= /= %= ^= &&= ||=", "= += -= *= /= %= ^= &&= ||="},
      {"a=-1", "Name(\"a\") = - Int(1)"},
      {"a==b", "Name(\"a\") == Name(\"b\")"},
      {"a= =b", "Name(\"a\") = = Name(\"b\")"},
      {"a<>b", "Name(\"a\") < > Name(\"b\")"},
      {"!=", "!="},
      {"! =", "! ="},
      {"a&&=b", "Name(\"a\") &&= Name(\"b\")"},
      {"===", "== ="},
      {"a/=2", "Name(\"a\") /= Int(2)"},
      {"x/2", "Name(\"x\") / Int(2)"},
      {"x/", "Name(\"x\") /"},
      {"f(a,b;c)", "Name(\"f\") ( Name(\"a\") , Name(\"b\") ; Name(\"c\") )"},
  });
}

// A decimal past the Int64 maximum becomes a Float. A prefixed literal that overflows, an
// upper-case prefix, a bad digit or an underscore makes the whole run a Name. In "0x1e-5" the e is
// a hex digit, so the minus is a separate operator.
TEST(Tokenize, WholeNumbers) {
  expect_cases({
      {"0", "Int(0)"},
      {"007", "Int(7)"},
      {"9223372036854775807", "Int(9223372036854775807)"},
      {"9223372036854775808", "Float(9.223372036854776e18)"},
      {"99999999999999999999", "Float(1e20)"},
      {"0x1F", "Int(31)"},
      {"0xff", "Int(255)"},
      {"0o17", "Int(15)"},
      {"0b101", "Int(5)"},
      {"0x7FFFFFFFFFFFFFFF", "Int(9223372036854775807)"},
      {"0xFFFFFFFFFFFFFFFF", "Name(\"0xFFFFFFFFFFFFFFFF\")"},
      {"0X1F", "Name(\"0X1F\")"},
      {"0x", "Name(\"0x\")"},
      {"0b102", "Name(\"0b102\")"},
      {"0o8", "Name(\"0o8\")"},
      {"1_000", "Name(\"1_000\")"},
      {"0x1e-5", "Int(30) - Int(5)"},
      {"2-3", "Int(2) - Int(3)"},
      {"12ab", "Name(\"12ab\")"},
  });
}

// Overflow gives inf, underflow gives 0.0, and subnormals such as 1e-320 are kept. "3e-324" rounds
// to the smallest subnormal, 5e-324. The words inf, Infinity and NaN are floats, but "infinit" and
// hex floats are names.
TEST(Tokenize, Floats) {
  expect_cases({
      {"1.5", "Float(1.5)"},
      {"5.", "Float(5.0)"},
      {".5", "Float(0.5)"},
      {".", "Name(\".\")"},
      {"1e5", "Float(100000.0)"},
      {"1E5", "Float(100000.0)"},
      {"1e", "Name(\"1e\")"},
      {"e5", "Name(\"e5\")"},
      {"1.5.2", "Name(\"1.5.2\")"},
      {"1e400", "Float(inf)"},
      {"1e-400", "Float(0.0)"},
      {"0.000001e-330", "Float(0.0)"},
      {"1000000e303", "Float(inf)"},
      {"1e99999999999999999999", "Float(inf)"},
      {"1e-320", "Float(1e-320)"},
      {"3e-324", "Float(5e-324)"},
      {"1.7976931348623158e308", "Float(1.7976931348623157e308)"},
      {"1.7976931348623159e308", "Float(inf)"},
      {"0e999999", "Float(0.0)"},
      {"inf", "Float(inf)"},
      {"Infinity", "Float(inf)"},
      {"NaN", "Float(NaN)"},
      {"infinit", "Name(\"infinit\")"},
      {"nan(1)", "Float(NaN) ( Int(1) )"},
      {"0x1p3", "Name(\"0x1p3\")"},
  });
}

// A signed exponent counts only when the sign sits between "e" and digits with nothing after them.
// With a space, a trailing letter, a bracket or a second sign, "1e" becomes a Name and the minus a
// separate operator.
TEST(Tokenize, SplitExponents) {
  expect_cases({
      {"1e-5", "Float(1e-5)"},
      {"2.5E+3", "Float(2500.0)"},
      {"1e - 5", "Name(\"1e\") - Int(5)"},
      {"1e- 5", "Name(\"1e\") - Int(5)"},
      {"1e -5", "Name(\"1e\") - Int(5)"},
      {"x-1", "Name(\"x\") - Int(1)"},
      {"e-5", "Name(\"e\") - Int(5)"},
      {"1e-5x", "Name(\"1e\") - Name(\"5x\")"},
      {"1e-(5)", "Name(\"1e\") - ( Int(5) )"},
      {"1e--5", "Name(\"1e\") - - Int(5)"},
      {"1e*5", "Name(\"1e\") * Int(5)"},
      {"1e-", "Name(\"1e\") -"},
      {"1e-400", "Float(0.0)"},
  });
}

// Only lower-case true and false are truth values. Colons, underscores, dots, "#" and non-ASCII
// letters stay inside a name.
TEST(Tokenize, TruthValuesAndNames) {
  expect_cases({
      {"true false", "Bool(true) Bool(false)"},
      {"True", "Name(\"True\")"},
      {"math::sin str::from __hour a.b #ff00aa",
       "Name(\"math::sin\") Name(\"str::from\") Name(\"__hour\") Name(\"a.b\") Name(\"#ff00aa\")"},
      {"héllo", "Name(\"héllo\")"},
  });
}

// A newline inside the quotes is kept as it is. Two adjacent literals stay two tokens, and a
// literal also splits the names on either side of it.
TEST(Tokenize, TextLiterals) {
  expect_cases({
      {"\"\"", "Text(\"\")"},
      {"\"a\\\"b\"", "Text(\"a\\\"b\")"},
      {"\"a\\\\b\"", "Text(\"a\\\\b\")"},
      {"\"line\nbreak\"", "Text(\"line\\nbreak\")"},
      {"\"x\"\"y\"", "Text(\"x\") Text(\"y\")"},
      {"a\"b\"c", "Name(\"a\") Text(\"b\") Name(\"c\")"},
  });
}

TEST(Tokenize, Errors) {
  expect_cases({
      {"/* open", "error: Error: unmatched inline comment"},
      {"/*/", "error: Error: unmatched inline comment"},
      {"\"open", "error: Found an unmatched double quote '\"'"},
      {"\"", "error: Found an unmatched double quote '\"'"},
      {"\"a\\nb\"", "error: Illegal escape sequence: \\n"},
      {"\"a\\é\"", "error: Illegal escape sequence: \\é"},
      {"\"a\\", "error: Illegal escape sequence: \\"},
      {"a&&&b", "error: Found a partial token '&' that should not be followed by 'b'."},
      {"a & b", "error: Found a partial token '&' that should not be followed by ' '."},
      {"a |", "error: Found a partial token '|' that should be followed by another partial token."},
      {"a&(", "error: Found a partial token '&' that should not be followed by '('."},
      {"a|\"t\\\"\"", "error: Found a partial token '|' that should not be followed by '\"t\\\"\"'."},
      {"a&+", "error: Found a partial token '&' that should not be followed by '+'."},
  });
}

// Bytes that are not valid UTF-8 neither split the run nor fail, and reach the Name unchanged.
TEST(Tokenize, MalformedUtf8IsKeptInRuns) {
  const auto tokens = tokenize("a\xff\xfe" "b");
  ASSERT_TRUE(tokens.ok());
  ASSERT_EQ(tokens->size(), 1u);
  EXPECT_EQ(tokens->front().text(), "a\xff\xfe" "b");
}

}  // namespace
}  // namespace quarn::zephrin
