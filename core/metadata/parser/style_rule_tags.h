#pragma once
// The style rule tags: <show>, <tint> and <fill>.

#include "base/result.h"
#include "core/metadata/style_rule.h"
#include "core/settings/settings.h"
#include "core/svg/xml/node.h"

namespace quarn::parser_detail {

// The rule of a show, tint or fill element (by its local name), with its formula
// compiled against the face options and checked at midnight: true or false for show,
// a colour for tint and fill.
Result<StyleRule> read_style_rule(const xml::Node& element, const Settings& options);

}  // namespace quarn::parser_detail
