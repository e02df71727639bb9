/*
 * Tests make_dialog_layout. It turns setting definitions and stored values into a DialogLayout:
 * one row per definition, each a colour, check box, drop-down or number variant with a caption, a
 * shown value and boxes in unscaled pixels. Version and notice labels, OK and Cancel buttons and
 * the client size follow the rows. The expected boxes pin the vertical flow: rows stack down from
 * y 24 and the footer sits below the last row. Shown values come from stored settings when their
 * kind matches the definition and from the definition's default otherwise. first_focus_row is
 * checked against the row kinds as well.
 */
#include "shell/config_dialog/dialog_layout.h"

#include "core/settings/builtin_settings.h"

#include <gtest/gtest.h>

#include <array>

namespace quarn::config_dialog {
namespace {

DialogLayout builtin_layout(const Settings& stored = {}) {
  return make_dialog_layout("Quarn", "2.9.0-2", "Notice", builtin_settings(), stored);
}

// Inside a row the field starts 4 below its label, and the next row starts 7 below the field. For
// example, the colour label spans 24 to 39, so its text box starts at 43 and ends at 66, and 66+7
// puts the check box at 73.
TEST(DialogLayout, BuiltinRowsStandAtTheirPlaces) {
  const DialogLayout layout = builtin_layout();
  EXPECT_EQ(layout.title, "Quarn Settings");
  ASSERT_EQ(layout.rows.size(), 5u);

  const auto& color = std::get<ColorRow>(layout.rows[0]);
  EXPECT_EQ(color.label, (Box{24, 24, 332, 15}));
  EXPECT_EQ(color.text_box, (Box{24, 43, 100, 23}));
  EXPECT_EQ(color.choose_button, (Box{131, 43, 75, 23}));
  EXPECT_EQ(color.default_button, (Box{213, 43, 75, 23}));
  EXPECT_EQ(std::get<CheckBoxRow>(layout.rows[1]).box, (Box{24, 73, 332, 17}));
  EXPECT_EQ(std::get<ComboRow>(layout.rows[2]).label, (Box{24, 97, 332, 15}));
  EXPECT_EQ(std::get<ComboRow>(layout.rows[2]).list, (Box{24, 116, 160, 23}));
  EXPECT_EQ(std::get<CheckBoxRow>(layout.rows[3]).box, (Box{24, 146, 332, 17}));
  EXPECT_EQ(std::get<NumberRow>(layout.rows[4]).label, (Box{24, 170, 332, 15}));
  EXPECT_EQ(std::get<NumberRow>(layout.rows[4]).text_box, (Box{24, 189, 100, 23}));

  // With rows present no placeholder label is made.
  EXPECT_FALSE(layout.no_settings_label);
  EXPECT_EQ(layout.version_text, "Version 2.9.0-2");
  // The footer starts 31 below the last row's bottom: the size box ends at 189+23=212, and
  // 212+31=243. The notice follows the 15-pixel version label at 258.
  EXPECT_EQ(layout.version_label, (Box{24, 243, 168, 15}));
  EXPECT_EQ(layout.notice_text, "Notice");
  EXPECT_EQ(layout.notice_label, (Box{24, 258, 168, 15}));
  EXPECT_EQ(layout.ok_button, (Box{199, 243, 75, 23}));
  // Cancel's right edge, 281+75=356, lines up with the rows' right edge, 24+332; OK sits 7 to its
  // left at 199.
  EXPECT_EQ(layout.cancel_button, (Box{281, 243, 75, 23}));
  // The width is 24+332+24=380, the rows between two margins. The height is the notice's bottom,
  // 258+15=273, plus 24, which gives 297.
  EXPECT_EQ(layout.client_width, 380);
  EXPECT_EQ(layout.client_height, 297);
}

TEST(DialogLayout, NothingStoredShowsTheDefaults) {
  const DialogLayout layout = builtin_layout();
  const auto& color = std::get<ColorRow>(layout.rows[0]);
  EXPECT_EQ(color.caption, "Background color:");
  // The text is the definition's black default, the same value that default_color holds for the
  // Default button.
  EXPECT_EQ(color.text, "#000000");
  EXPECT_EQ(color.default_color, (Rgb{0, 0, 0}));
  EXPECT_EQ(std::get<CheckBoxRow>(layout.rows[1]).text, "Seconds");
  EXPECT_TRUE(std::get<CheckBoxRow>(layout.rows[1]).ticked);
  const auto& time_format = std::get<ComboRow>(layout.rows[2]);
  EXPECT_EQ(time_format.caption, "Time format:");
  EXPECT_EQ(time_format.items, time_format_items());
  EXPECT_EQ(time_format.selected, 0u);
  EXPECT_EQ(std::get<CheckBoxRow>(layout.rows[3]).text, "Wave every minute");
  EXPECT_FALSE(std::get<CheckBoxRow>(layout.rows[3]).ticked);
  const auto& size = std::get<NumberRow>(layout.rows[4]);
  EXPECT_EQ(size.caption, "Size, % (50 to 100):");
  EXPECT_EQ(size.text, "90");
  EXPECT_EQ(size.min, 50);
  EXPECT_EQ(size.max, 100);
}

TEST(DialogLayout, TimeFormatItems) {
  const std::vector<ComboItem> items = time_format_items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].text, "As in the system");
  EXPECT_EQ(items[0].value, SettingValue::from_time_format(TimeFormat::Auto));
  EXPECT_EQ(items[1].text, "12-hour");
  EXPECT_EQ(items[1].value, SettingValue::from_time_format(TimeFormat::Hours12));
  EXPECT_EQ(items[2].text, "24-hour");
  EXPECT_EQ(items[2].value, SettingValue::from_time_format(TimeFormat::Hours24));
}

TEST(DialogLayout, StoredValuesShow) {
  Settings stored;
  stored.insert("backgroundcolor", SettingValue::from_color({1, 2, 171}));
  stored.insert("seconds", SettingValue::from_boolean(false));
  stored.insert("timeformat", SettingValue::from_time_format(TimeFormat::Hours24));
  stored.insert("wave", SettingValue::from_boolean(true));
  // -5 lies outside 50 to 100 but is shown as it is; the range is checked only when collecting.
  stored.insert("size", SettingValue::from_number(-5));
  const DialogLayout layout = builtin_layout(stored);
  // Each channel is written as two lowercase hex digits: 1, 2 and 171 give #0102ab.
  EXPECT_EQ(std::get<ColorRow>(layout.rows[0]).text, "#0102ab");
  EXPECT_EQ(std::get<ComboRow>(layout.rows[2]).selected, 2u);
  EXPECT_TRUE(std::get<CheckBoxRow>(layout.rows[3]).ticked);
  EXPECT_EQ(std::get<NumberRow>(layout.rows[4]).text, "-5");
}

// A stored false shows as false even where the default is true, so the user can
// see that seconds are off.
TEST(DialogLayout, CheckBoxShowsAStoredFalseUnticked) {
  Settings stored;
  stored.insert("seconds", SettingValue::from_boolean(false));
  EXPECT_FALSE(std::get<CheckBoxRow>(builtin_layout(stored).rows[1]).ticked);
  stored.insert("seconds", SettingValue::from_boolean(true));
  EXPECT_TRUE(std::get<CheckBoxRow>(builtin_layout(stored).rows[1]).ticked);
}

// Every stored value here has a kind other than its definition's, and each row falls back to its
// default instead of converting the value.
TEST(DialogLayout, StoredValueOfAnotherKindShowsTheDefault) {
  Settings stored;
  stored.insert("backgroundcolor", SettingValue::from_number(7));
  stored.insert("seconds", SettingValue::from_choice("no"));
  stored.insert("timeformat", SettingValue::from_boolean(true));
  stored.insert("size", SettingValue::from_color({1, 2, 3}));
  const DialogLayout layout = builtin_layout(stored);
  EXPECT_EQ(std::get<ColorRow>(layout.rows[0]).text, "#000000");
  EXPECT_TRUE(std::get<CheckBoxRow>(layout.rows[1]).ticked);
  EXPECT_EQ(std::get<ComboRow>(layout.rows[2]).selected, 0u);
  EXPECT_EQ(std::get<NumberRow>(layout.rows[4]).text, "90");
}

// A drop-down definition of its own: default fast, and each option pairs the stored word with the
// shown text.
constexpr std::array<ChoiceOption, 2> speeds{{{"slow", "Slowly"}, {"fast", "Quickly"}}};
const std::array<SettingDef, 1> speed_definition{
    {{setting_kind::Choice{"fast", speeds}, "speed", "Speed"}}};

TEST(DialogLayout, ChoiceRowSelectsTheShownWord) {
  struct Case {
    const char* stored;
    std::optional<std::size_t> selected;
  };
  // Nothing stored selects the default, fast, at index 1. A stored word with no option leaves the
  // list without a selection rather than falling back.
  const Case cases[] = {{nullptr, 1u}, {"slow", 0u}, {"fast", 1u}, {"medium", std::nullopt}};
  for (const Case& c : cases) {
    Settings stored;
    if (c.stored != nullptr) stored.insert("speed", SettingValue::from_choice(c.stored));
    const DialogLayout layout = make_dialog_layout("Quarn", "1", "", speed_definition, stored);
    const auto& row = std::get<ComboRow>(layout.rows[0]);
    EXPECT_EQ(row.selected, c.selected) << (c.stored ? c.stored : "nothing stored");
    EXPECT_EQ(row.caption, "Speed:");
    ASSERT_EQ(row.items.size(), 2u);
    EXPECT_EQ(row.items[0].text, "Slowly");
    EXPECT_EQ(row.items[0].value, SettingValue::from_choice("slow"));
    // As the only row, the list sits at 24+15+4=43, below its label.
    EXPECT_EQ(row.list, (Box{24, 43, 160, 23}));
  }
}

TEST(DialogLayout, WithoutDefinitionsTheLabelSaysSo) {
  // With no definitions a 15-pixel label takes the first row's place, and the footer follows 31
  // below it: 24+15+31=70. The height is 85+15+24=124.
  const DialogLayout layout = make_dialog_layout("Quarn", "1", "", {}, {});
  EXPECT_TRUE(layout.rows.empty());
  EXPECT_EQ(layout.no_settings_label, (Box{24, 24, 332, 15}));
  EXPECT_EQ(no_settings_text, "This clock has no settings.");
  EXPECT_EQ(layout.version_label, (Box{24, 70, 168, 15}));
  EXPECT_EQ(layout.notice_label, (Box{24, 85, 168, 15}));
  EXPECT_EQ(layout.ok_button, (Box{199, 70, 75, 23}));
  EXPECT_EQ(layout.client_height, 124);
}

TEST(DialogLayout, FirstFocusGoesByKindNotByOrder) {
  const SettingDef color{setting_kind::Color{}, "c", "C"};
  const SettingDef flag{setting_kind::Boolean{}, "f", "F"};
  const SettingDef format{setting_kind::TimeFormat{}, "t", "T"};
  const SettingDef number{setting_kind::Number{1, 0, 9}, "n", "N"};
  struct Case {
    std::vector<SettingDef> definitions;
    std::optional<std::size_t> row;
  };
  // Each case drops the kind expected before it, so the expected row steps through check box,
  // colour, time format and then number. An empty table gets no focus row.
  const Case cases[] = {
      {{number, format, color, flag}, 3u},
      {{number, format, color}, 2u},
      {{number, format}, 1u},
      {{number}, 0u},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    const DialogLayout layout = make_dialog_layout("Q", "1", "", c.definitions, {});
    EXPECT_EQ(first_focus_row(layout.rows), c.row) << c.definitions.size() << " definitions";
  }
}

}  // namespace
}  // namespace quarn::config_dialog
