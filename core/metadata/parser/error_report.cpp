/*
 * Builds the single error text that lists every metadata fault under one heading.
 */
#include "core/metadata/parser/error_report.h"

#include <fmt/format.h>

namespace quarn::parser_detail {

std::string metadata_error_report(std::span<const std::string> errors) {
  return fmt::format("Errors in the clock metadata:\n{}", fmt::join(errors, "\n"));
}

}  // namespace quarn::parser_detail
