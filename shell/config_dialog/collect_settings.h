#pragma once
// The OK action without the toolkit: turns the rows' entries into the accepted
// Settings, or names the first row whose entry is refused.

#include "core/settings/settings.h"
#include "base/result.h"
#include "shell/config_dialog/dialog_layout.h"

#include <cstddef>
#include <span>
#include <string>

namespace quarn::config_dialog {

// A refused entry: the row (index into the rows) whose text box takes the focus,
// the caption of the error box (the row's label as shown) and the message.
struct EntryError {
  std::size_t row = 0;
  std::string caption;
  std::string message;
  bool operator==(const EntryError&) const = default;
};

// Check boxes give their flag. Colour rows come next, all of them before any
// number row: an empty box, or the default colour, leaves the key out; a text
// parse_color refuses is an error. Drop-down lists give the selected item's value,
// or leave the key out without a selection. Number rows must hold a whole number
// in their range. The first error stops the collection.
Result<Settings, EntryError> collect_settings(std::span<const DialogRow> rows);

}  // namespace quarn::config_dialog
