#pragma once
// What the settings window shows, worked out without the toolkit: one row per
// definition with its controls' places, texts and first states, and the footer.
// Places are logical pixels (96 per inch) relative to the client area.

#include "core/settings/rgb.h"
#include "core/settings/setting_def.h"
#include "core/settings/settings.h"
#include "shell/config_dialog/combo_item.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarn::config_dialog {

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Box&) const = default;
};

// A flag: the check box carries the label as its text.
struct CheckBoxRow {
  std::string key;
  std::string text;
  Box box;
  bool ticked = false;
};

// A colour: label, text box, "Choose..." and "Default".
struct ColorRow {
  std::string key;
  std::string caption;
  Box label;
  Box text_box;
  Box choose_button;
  Box default_button;
  std::string text;
  Rgb default_color;
};

// A time format or a choice: label and drop-down list.
struct ComboRow {
  std::string key;
  std::string caption;
  Box label;
  Box list;
  std::vector<ComboItem> items;
  std::optional<std::size_t> selected;
};

// A whole number in a range: label (with the range) and text box.
struct NumberRow {
  std::string key;
  std::string caption;
  Box label;
  Box text_box;
  std::string text;
  std::int32_t min = 0;
  std::int32_t max = 0;
};

// A row's entries (tick, text, selection) are what the window shows, at first and,
// once read back from the window, when the user presses OK.
using DialogRow = std::variant<CheckBoxRow, ColorRow, ComboRow, NumberRow>;

inline constexpr std::string_view no_settings_text = "This clock has no settings.";

struct DialogLayout {
  std::string title;
  int client_width = 0;
  int client_height = 0;
  // The rows in table order, which is also the order of the controls for Tab.
  std::vector<DialogRow> rows;
  // Only when there are no definitions: the label saying so.
  std::optional<Box> no_settings_label;
  std::string version_text;
  Box version_label;
  std::string notice_text;
  Box notice_label;
  Box ok_button;
  Box cancel_button;
};

// Lays out the window for `definitions` in table order. A key stored in `current`
// with the definition's kind shows that value; any other shows the default.
DialogLayout make_dialog_layout(std::string_view product_name, std::string_view version_text,
                                std::string_view notice_line, std::span<const SettingDef> definitions,
                                const Settings& current);

// The row whose control takes the focus when the window opens: the first check
// box, else the "Choose..." button of the first colour row, else the first
// drop-down list, else the text box of the first number row. Nothing means OK.
std::optional<std::size_t> first_focus_row(std::span<const DialogRow> rows);

}  // namespace quarn::config_dialog
