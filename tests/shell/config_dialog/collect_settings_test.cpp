/*
 * Tests collect_settings, which turns the edited rows of the settings dialog into a Settings map
 * or into the first EntryError found. Each test builds its rows with make_dialog_layout, mostly
 * over the built-in definitions with nothing stored. It changes only a row's text, tick or
 * selection before collecting. The cases pin which texts are accepted, what value each stores,
 * which keys are left out, and how errors name the row index, its caption and a fixed hint, with
 * colour rows checked ahead of number rows.
 */
#include "shell/config_dialog/collect_settings.h"

#include "core/settings/builtin_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quarn::config_dialog {
namespace {

// The built-in rows as shown with nothing stored, for the tests to edit.
std::vector<DialogRow> builtin_rows() {
  // Only the rows are kept; the rest of the layout plays no part in collecting.
  return make_dialog_layout("Quarn", "2.9.0-2", "", builtin_settings(), {}).rows;
}

// The indices follow the built-in order (colour 0, seconds 1, time format 2, wave 3, size 4);
// std::get throws bad_variant_access if the row at that place is of another kind.
ColorRow& color_row(std::vector<DialogRow>& rows) { return std::get<ColorRow>(rows[0]); }
ComboRow& time_format_row(std::vector<DialogRow>& rows) { return std::get<ComboRow>(rows[2]); }
NumberRow& size_row(std::vector<DialogRow>& rows) { return std::get<NumberRow>(rows[4]); }

// Untouched defaults give four keys. The colour row shows #000000, but black stores no colour, as
// the colour cases show.
TEST(CollectSettings, NothingStoredThenOkAtOnce) {
  const Result<Settings, EntryError> collected = collect_settings(builtin_rows());
  ASSERT_TRUE(collected.ok());
  Settings expected;
  expected.insert("seconds", SettingValue::from_boolean(true));
  expected.insert("wave", SettingValue::from_boolean(false));
  expected.insert("timeformat", SettingValue::from_time_format(TimeFormat::Auto));
  expected.insert("size", SettingValue::from_number(90));
  EXPECT_EQ(collected.value(), expected);
  EXPECT_FALSE(collected.value().contains("backgroundcolor"));
}

// Both rows are wrong at once (five hex digits, and 120 above the maximum of 100). The colour
// error at row 0 is reported, and the size error at row 4 appears only once the colour is fixed.
TEST(CollectSettings, TheColourErrorComesFirstThenTheNumberError) {
  std::vector<DialogRow> rows = builtin_rows();
  color_row(rows).text = "#12345";
  size_row(rows).text = "120";
  const Result<Settings, EntryError> first = collect_settings(rows);
  ASSERT_FALSE(first.ok());
  EXPECT_EQ(first.error(),
            (EntryError{0, "Background color:", "Enter the color as #rrggbb, for example #202020."}));

  color_row(rows).text = "#102030";
  const Result<Settings, EntryError> second = collect_settings(rows);
  ASSERT_FALSE(second.ok());
  EXPECT_EQ(second.error(),
            (EntryError{4, "Size, % (50 to 100):", "Enter a whole number from 50 to 100."}));

  size_row(rows).text = "75";
  const Result<Settings, EntryError> third = collect_settings(rows);
  ASSERT_TRUE(third.ok());
  // #102030 splits into the pairs 10, 20 and 30.
  EXPECT_EQ(third.value().color("backgroundcolor"), (Rgb{0x10, 0x20, 0x30}));
  EXPECT_EQ(third.value().integer("size"), 75);
}

TEST(CollectSettings, ColourTexts) {
  struct Case {
    std::string text;
    bool accepted;
    std::optional<Rgb> stored;
  };
  // Outer whitespace (including no-break and ideographic spaces), a leading # (even doubled) and
  // letter case are ignored: #ABCDEF gives AB=171, CD=205, EF=239. Blank or black text stores no
  // key. Wrong length, a non-hex digit or a colour name fails at row 0.
  const Case cases[] = {
      {"FF8800", true, Rgb{255, 136, 0}},
      {" ##ff8800\t", true, Rgb{255, 136, 0}},
      {"#ABCDEF", true, Rgb{171, 205, 239}},
      {"", true, std::nullopt},
      {" \t ", true, std::nullopt},
      {"\u00a0\u3000", true, std::nullopt},
      {"#000000", true, std::nullopt},
      {"000000", true, std::nullopt},
      {"#12345", false, std::nullopt},
      {"#abcdeg", false, std::nullopt},
      {"#abcdef0", false, std::nullopt},
      {"red", false, std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<DialogRow> rows = builtin_rows();
    color_row(rows).text = c.text;
    const Result<Settings, EntryError> collected = collect_settings(rows);
    ASSERT_EQ(collected.ok(), c.accepted) << c.text;
    if (!collected.ok()) {
      EXPECT_EQ(collected.error().row, 0u) << c.text;
      continue;
    }
    EXPECT_EQ(collected.value().color("backgroundcolor"), c.stored) << c.text;
    EXPECT_EQ(collected.value().contains("backgroundcolor"), c.stored.has_value()) << c.text;
  }
}

TEST(CollectSettings, NumberTexts) {
  struct Case {
    std::string text;
    std::optional<std::int32_t> stored;
  };
  // The bounds 50 and 100 are inclusive, and a leading + and outer spaces are allowed. An
  // out-of-range value, a sign of minus, an inner space, a trailing %, empty text or 2147483648
  // (one past int32) all get the same hint.
  const Case cases[] = {
      {"50", 50},           {"100", 100},        {"+75", 75},     {" 75 ", 75},
      {"49", std::nullopt}, {"101", std::nullopt}, {"-90", std::nullopt},
      {"", std::nullopt},   {"7 5", std::nullopt}, {"75%", std::nullopt},
      {"2147483648", std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<DialogRow> rows = builtin_rows();
    size_row(rows).text = c.text;
    const Result<Settings, EntryError> collected = collect_settings(rows);
    if (c.stored) {
      ASSERT_TRUE(collected.ok()) << c.text;
      EXPECT_EQ(collected.value().integer("size"), c.stored) << c.text;
    } else {
      ASSERT_FALSE(collected.ok()) << c.text;
      EXPECT_EQ(collected.error().message, "Enter a whole number from 50 to 100.") << c.text;
    }
  }
}

TEST(CollectSettings, FlagsAndDropDownGiveWhatIsShown) {
  std::vector<DialogRow> rows = builtin_rows();
  std::get<CheckBoxRow>(rows[1]).ticked = false;
  std::get<CheckBoxRow>(rows[3]).ticked = true;
  // Index 1 of the time format items is Hours12, matching the order of time_format_items.
  time_format_row(rows).selected = 1;
  const Result<Settings, EntryError> collected = collect_settings(rows);
  ASSERT_TRUE(collected.ok());
  EXPECT_EQ(collected.value().boolean("seconds"), false);
  EXPECT_EQ(collected.value().boolean("wave"), true);
  EXPECT_EQ(collected.value().time_format("timeformat"), TimeFormat::Hours12);
}

TEST(CollectSettings, DropDownWithoutSelectionLeavesItsKeyOut) {
  // Neither no selection nor index 3, past the three items, stores a time format; the other three
  // keys stay.
  for (std::optional<std::size_t> selected : {std::optional<std::size_t>(), std::optional<std::size_t>(3)}) {
    std::vector<DialogRow> rows = builtin_rows();
    time_format_row(rows).selected = selected;
    const Result<Settings, EntryError> collected = collect_settings(rows);
    ASSERT_TRUE(collected.ok());
    EXPECT_FALSE(collected.value().contains("timeformat"));
    EXPECT_EQ(collected.value().size(), 3u);
  }
}

// All colour rows are checked before any number row, whatever the table order.
TEST(CollectSettings, ColourRowsAreCheckedBeforeNumberRows) {
  // The number row is first in the table, yet with both rows wrong the error names the colour row
  // at index 2.
  const std::vector<SettingDef> definitions{
      {setting_kind::Number{5, 1, 9}, "count", "Count"},
      {setting_kind::Color{}, "ink", "Ink"},
      {setting_kind::Color{}, "paper", "Paper"},
  };
  std::vector<DialogRow> rows = make_dialog_layout("Q", "1", "", definitions, {}).rows;
  std::get<NumberRow>(rows[0]).text = "10";
  std::get<ColorRow>(rows[2]).text = "nope";
  const Result<Settings, EntryError> collected = collect_settings(rows);
  ASSERT_FALSE(collected.ok());
  EXPECT_EQ(collected.error().row, 2u);
  EXPECT_EQ(collected.error().caption, "Paper:");

  std::get<ColorRow>(rows[2]).text = "#ffffff";
  const Result<Settings, EntryError> next = collect_settings(rows);
  ASSERT_FALSE(next.ok());
  // The caption and hint carry the range 1 to 9 from the last two numbers of the definition.
  EXPECT_EQ(next.error(), (EntryError{0, "Count (1 to 9):", "Enter a whole number from 1 to 9."}));
}

TEST(CollectSettings, NoRowsGiveEmptySettings) {
  // An empty row list is no error.
  const Result<Settings, EntryError> collected = collect_settings({});
  ASSERT_TRUE(collected.ok());
  EXPECT_TRUE(collected.value().empty());
}

}  // namespace
}  // namespace quarn::config_dialog
