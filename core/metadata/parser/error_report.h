#pragma once
// The error text of a face whose metadata has faults: a heading, then one fault a line.

#include <span>
#include <string>

namespace quarn::parser_detail {

// "Errors in the clock metadata:\n" followed by the errors joined by "\n".
std::string metadata_error_report(std::span<const std::string> errors);

}  // namespace quarn::parser_detail
