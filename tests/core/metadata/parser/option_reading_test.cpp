/*
 * Tests parse_option, which turns one <option> element into a ClockOption, and collect_options,
 * which gathers the options of every vantrel element. They also cover how parse_metadata reports
 * faulty options. option_of wraps the markup in a <vantrel> root so that parse_option gets that
 * element as the root's first child.
 */
#include "core/metadata/parser/option_reading.h"

#include "core/metadata/parser/parse_metadata.h"
#include "core/svg/xml/parse.h"
#include "face_fixture.h"

#include <gtest/gtest.h>

namespace quarn::parser_detail {
namespace {

// EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that returns a
// value.
Result<ClockOption> option_of(const std::string& element) {
  const std::string text = "<vantrel>" + element + "</vantrel>";
  const Result<xml::Document> document = xml::parse(text);
  EXPECT_TRUE(document.ok());
  return parse_option(*document->document_element().first_child());
}

// true and false become booleans, and #rrggbb becomes a color in either letter case, such as
// FF8000 giving 255, 128, 0. A leading + and surrounding spaces are accepted in numbers. Any other
// single word, "auto" included, becomes a choice. The name is kept exactly as written, spaces
// included.
TEST(ParseOption, ReadsEachKindOfValue) {
  struct Case {
    std::string value;
    SettingValue expected;
  };
  const Case cases[] = {
      {"true", SettingValue::from_boolean(true)},
      {"false", SettingValue::from_boolean(false)},
      {"#000000", SettingValue::from_color({0, 0, 0})},
      {"#FF8000", SettingValue::from_color({255, 128, 0})},
      {"24", SettingValue::from_number(24)},
      {"+5", SettingValue::from_number(5)},
      {" 7 ", SettingValue::from_number(7)},
      {"auto", SettingValue::from_choice("auto")},
      {"big_1", SettingValue::from_choice("big_1")},
  };
  for (const Case& c : cases) {
    const Result<ClockOption> option = option_of("<option name=\" n \" value=\"" + c.value + "\"/>");
    ASSERT_TRUE(option.ok()) << c.value << ": " << option.error().message;
    EXPECT_EQ(option->name, " n ");
    EXPECT_EQ(option->value, c.expected) << c.value;
  }
}

// Three-digit colors, a capitalised "True", an empty value and several words are all refused. The
// error quotes the value after entity decoding, escaped, so &quot; and &#10; appear as \" and \n.
// A missing name or value is reported with its own wording.
TEST(ParseOption, RefusesOtherValuesWithTheValueAsWritten) {
  const std::string wording = " must be true, false, #rrggbb, a whole number or a word";
  struct Case {
    std::string element;
    std::string error;
  };
  const Case cases[] = {
      {R"(<option name="a" value="#abc"/>)", R"(<option name="a">: value "#abc")" + wording},
      {R"(<option name="a" value="True"/>)", R"(<option name="a">: value "True")" + wording},
      {R"(<option name="a" value=""/>)", R"(<option name="a">: value "")" + wording},
      {R"(<option name="a" value=" two words "/>)", R"(<option name="a">: value " two words ")" + wording},
      {R"(<option name="a" value="say &quot;hi&quot;&#10;"/>)",
       R"(<option name="a">: value "say \"hi\"\n")" + wording},
      {R"(<option value="1"/>)", "<option> has no name"},
      {R"(<option name="x y"/>)", R"(<option name="x y"> has no value)"},
  };
  for (const Case& c : cases) {
    const Result<ClockOption> option = option_of(c.element);
    ASSERT_FALSE(option.ok()) << c.element;
    EXPECT_EQ(option.error().message, c.error);
  }
}

// Both a namespaced x:vantrel and a vantrel nested in groups count. Comments and other tags such
// as <show/> are skipped, and the options come out in document order.
TEST(CollectOptions, ReadsTheOptionsOfEveryVantrelElementInDocumentOrder) {
  const std::string text =
      "<svg><x:vantrel xmlns:x=\"urn:x\"><option name=\"a\" value=\"1\"/><!-- note --></x:vantrel>"
      "<g><g><vantrel><show/><option name=\"b\" value=\"true\"/></vantrel></g></g></svg>";
  const Result<xml::Document> document = xml::parse(text);
  ASSERT_TRUE(document.ok());
  const Result<std::vector<ClockOption>> options = collect_options(*document);
  ASSERT_TRUE(options.ok());
  EXPECT_EQ(*options, (std::vector<ClockOption>{{"a", SettingValue::from_number(1)},
                                                {"b", SettingValue::from_boolean(true)}}));
}

// The face also has a broken sprite, an unknown tag and a failing size formula, yet only the three
// option errors are expected. Faulty options stop the parse before root attributes and tags are
// checked.
TEST(ParseMetadata, ReportsOnlyTheOptionErrorsWhenOptionsAreFaulty) {
  const std::string text = testing::face(
      "<option name=\"a\" value=\"two words\"/>\n"
      "<sprite id=\"broken\"/>\n"
      "<option value=\"1\"/>\n"
      "<bogus/>\n"
      "<option name=\"b\"/>",
      "", "size=\"$nope\"");
  const Result<ClockMetadata> metadata = parse_metadata(text, testing::default_settings());
  EXPECT_EQ(testing::error_text(metadata),
            "Errors in the clock metadata:\n"
            "<option name=\"a\">: value \"two words\" must be true, false, #rrggbb, a whole number or a word\n"
            "<option> has no name\n"
            "<option name=\"b\"> has no value");
}

// Text that is not XML yields a single parse error, without the "Errors in the clock metadata"
// heading.
TEST(ParseMetadata, ReportsATextThatIsNoXmlAlone) {
  const Result<ClockMetadata> metadata = parse_metadata("<svg><vantrel></svg>", testing::default_settings());
  ASSERT_FALSE(metadata.ok());
  EXPECT_TRUE(metadata.error().message.starts_with("Failed to parse SVG: ")) << metadata.error().message;
}

}  // namespace
}  // namespace quarn::parser_detail
