#pragma once
// Readers of the attributes that several metadata tags share. Each gives the value or
// the message that follows the tag in the error line.

#include "base/result.h"
#include "core/metadata/drawing_point.h"
#include "core/metadata/fade_duration.h"
#include "core/svg/xml/node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::parser_detail {

// "fade": whole milliseconds, an optional "+" and digits with white space around them
// allowed; none without the attribute. Counts beyond the largest duration are taken
// as the largest.
Result<std::optional<FadeDuration>> parse_fade(const xml::Node& element);

// "id": the ids separated by white space; at least one.
Result<std::vector<std::string>> parse_id_list(const xml::Node& element);

// "id" naming one group; `several_message` is the fault when it names more.
Result<std::string> parse_one_id(const xml::Node& element, std::string_view several_message);

// "center-x" and "center-y": both numbers, or neither.
Result<std::optional<DrawingPoint>> parse_center(const xml::Node& element);

// "glyphs", the prefix of the frame ids, as written (empty allowed).
Result<std::string> require_glyphs(const xml::Node& element);

}  // namespace quarn::parser_detail
