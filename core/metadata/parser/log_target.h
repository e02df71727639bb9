#pragma once
// The log target of the clock metadata parser.

#include <string_view>

namespace quarn {

inline constexpr std::string_view metadata_parser_log_target = "vantrel_core::metadata::parser";

}  // namespace quarn
