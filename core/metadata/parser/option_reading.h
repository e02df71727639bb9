#pragma once
// The options a face declares: <option name="..." value="..."/> among its metadata.

#include "base/result.h"
#include "core/metadata/clock_option.h"
#include "core/svg/xml/document.h"

#include <vector>

namespace quarn::parser_detail {

// One option: the name as written and the value read as true or false, a colour
// (#rrggbb), a whole number or a word, in that order of preference.
Result<ClockOption> parse_option(const xml::Node& element);

// Every <option> child of every vantrel element, in document order. Fails with
// "Errors in the clock metadata:\n" and every option error, one a line.
Result<std::vector<ClockOption>> collect_options(const xml::Document& document);

}  // namespace quarn::parser_detail
