#pragma once
// The <digital-clock> shorthand: one sprite for each digit of the time, and an am/pm
// sign shown only in the 12-hour format.
//
//   <digital-clock format="$timeformat" fade="150">
//     <hour1 id="h1" glyphs="digit" at="h1_marker"/>
//     <hour2 id="h2" glyphs="digit" at="h2_marker"/>
//     <ampm id="pm" glyphs="ampm"/>
//   </digital-clock>
//
// The hours follow the format (12 or 24, a formula); a part without its own fade takes
// the digital clock's.

#include "base/result.h"
#include "core/metadata/parser/metadata_entries.h"
#include "core/settings/settings.h"
#include "core/svg/xml/node.h"

namespace quarn::parser_detail {

// The sprites of the parts in document order, and a show rule for each ampm part.
// Fails with the lines of its faulty parts joined by ", ".
Result<MetadataEntries> read_digital_clock(const xml::Node& element, const Settings& options);

}  // namespace quarn::parser_detail
