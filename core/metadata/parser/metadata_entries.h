#pragma once
// The tags of the vantrel elements: the clock elements that move and the style rules.

#include "core/metadata/clock_element.h"
#include "core/metadata/style_rule.h"
#include "core/settings/settings.h"
#include "core/svg/xml/node.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::parser_detail {

struct MetadataEntries {
  std::vector<ClockElement> elements;  // in the order read
  std::vector<StyleRule> rules;        // in the order read
};

// Reads every child element of every vantrel element in document order. A faulty
// tag adds nothing and appends one line to `errors` (see tag_error_line); options are
// skipped here.
MetadataEntries read_metadata_entries(std::span<const xml::Node> vantrel_elements,
                                      const Settings& options, std::vector<std::string>& errors);

// "<tag>: message", or "<tag id=\"...\">: message" when the element has an "id".
std::string tag_error_line(const xml::Node& element, std::string_view message);

}  // namespace quarn::parser_detail
