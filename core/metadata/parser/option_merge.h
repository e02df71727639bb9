#pragma once
// The face options: the options a face declares, with the user's settings of the same
// names taken where their kind fits.

#include "core/metadata/clock_option.h"
#include "core/settings/settings.h"

#include <span>

namespace quarn::parser_detail {

// For each declared option in order, the user's value of the same key replaces the
// declared one when the kinds agree: a flag for a flag, a colour for a colour, a
// 12- or 24-hour time format or a number for a number, and a word for anything. A
// user's value of another kind, and an "auto" time format, keep the declared value
// and write a Warn record. Of two options with one name, the later one wins.
Settings merge_option_settings(std::span<const ClockOption> options, const Settings& settings);

}  // namespace quarn::parser_detail
