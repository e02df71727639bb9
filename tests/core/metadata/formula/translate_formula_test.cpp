/*
 * Tests translate_formula against tables of face-dialect input and the exact engine text expected
 * back, printing the input of any row that fails. The last test reads identifiers with
 * read_identifier from given offsets.
 */
#include "core/metadata/formula/translate_formula.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

// One row: the dialect input and the engine text it must become.
struct Case {
  std::string dialect;
  std::string engine;
};

TEST(TranslateFormula, KeywordsBecomeOperatorsWithSpacesAround) {
  // Each keyword becomes its operator with one space added on each side, so spaces already around
  // it double. In "2and" the digit stays apart and the keyword is still translated.
  const std::vector<Case> cases = {
      {"$a and $b", "__a  &&  __b"},
      {"$a or not $b", "__a  ||   !  __b"},
      {"1 lt 2", "1  <  2"},
      {"1 le 2", "1  <=  2"},
      {"1 gt 2", "1  >  2"},
      {"1 ge 2", "1  >=  2"},
      // Digits before a keyword do not belong to it.
      {"2and", "2 && "},
  };
  for (const Case& c : cases) EXPECT_EQ(translate_formula(c.dialect), c.engine) << c.dialect;
}

TEST(TranslateFormula, OtherWordsAreCopied) {
  // Keywords match only as whole words and only in lower case, so capitals and longer words pass
  // through unchanged. So do words joined to a keyword by _ or a digit.
  const std::vector<Case> cases = {
      {"AND Or nOt", "AND Or nOt"},
      {"band andy x_lt lt2", "band andy x_lt lt2"},
      {"math::sin(1) + str::from(2)", "math::sin(1) + str::from(2)"},
      {"if(true, 1, 2)", "if(true, 1, 2)"},
  };
  for (const Case& c : cases) EXPECT_EQ(translate_formula(c.dialect), c.engine) << c.dialect;
}

// Each $ becomes __ whatever follows it, so "$$x" gives four underscores and a lone $ still turns
// into __.
TEST(TranslateFormula, DollarNamesBecomeEngineVariables) {
  const std::vector<Case> cases = {
      {"$hour12 * 30", "__hour12 * 30"},
      {"$and", "__and"},
      {"$a:b_c", "__a:b_c"},
      {"$", "__"},
      {"$ + 1", "__ + 1"},
      {"$$x", "____x"},
  };
  for (const Case& c : cases) EXPECT_EQ(translate_formula(c.dialect), c.engine) << c.dialect;
}

// Only # followed by exactly six hex digits is lowered and quoted. Three digits, a non-hex
// character, a seventh digit or an underscore leave the text as written.
TEST(TranslateFormula, SixHexDigitsAfterHashBecomeAColourText) {
  const std::vector<Case> cases = {
      {"#FF8000", "\"#ff8000\""},
      {"mix(#abcdef,#012345, 1)", "mix(\"#abcdef\",\"#012345\", 1)"},
      {"a#ff0000", "a\"#ff0000\""},
      {"#fff", "#fff"},
      {"#abcdeg", "#abcdeg"},
      {"#abcdef0", "#abcdef0"},
      {"#", "#"},
      {"#ab_cdef", "#ab_cdef"},
  };
  for (const Case& c : cases) EXPECT_EQ(translate_formula(c.dialect), c.engine) << c.dialect;
}

// Nothing inside quotes is translated. A backslash escapes the character after it, so an escaped
// quote does not close the text, and a quote never closed copies everything to the end.
TEST(TranslateFormula, StringLiteralsAreCopiedUnchanged) {
  const std::vector<Case> cases = {
      {"\"and $x #ff0000\"", "\"and $x #ff0000\""},
      {"\"a\\\"and\" or $b", "\"a\\\"and\"  ||  __b"},
      {"\"a\\\\\" and $b", "\"a\\\\\"  &&  __b"},
      {"\"open and $x", "\"open and $x"},
      {"\"ends in \\", "\"ends in \\"},
      {"\"é\\ü\" + ü and ü", "\"é\\ü\" + ü  &&  ü"},
  };
  for (const Case& c : cases) EXPECT_EQ(translate_formula(c.dialect), c.engine) << c.dialect;
}

// There is no comment syntax. After // a quote opens text that swallows the rest, and without a
// quote the rest is translated as usual.
TEST(TranslateFormula, CommentsAreNotKnown) {
  EXPECT_EQ(translate_formula("1 // \" and"), "1 // \" and");
  EXPECT_EQ(translate_formula("1 // $x and #000000"), "1 // __x  &&  \"#000000\"");
}

// Reads from the offset while characters are ASCII letters, digits, _ or :, and returns an empty
// string when the first character is none of these.
TEST(ReadIdentifier, TakesLettersDigitsUnderscoresAndColons) {
  EXPECT_EQ(read_identifier("math::sin_2(x)", 0), "math::sin_2");
  EXPECT_EQ(read_identifier("$hour+1", 1), "hour");
  EXPECT_EQ(read_identifier("$ x", 1), "");
  EXPECT_EQ(read_identifier("$", 1), "");
  EXPECT_EQ(read_identifier("aé", 0), "a");
}

}  // namespace
}  // namespace quarn
