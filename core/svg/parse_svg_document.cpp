/*
 * Runs the XML parser on face text and rewraps any failure under the SVG message that callers
 * report.
 */
#include "core/svg/parse_svg_document.h"

#include "core/svg/xml/parse.h"

namespace quarn::svg {

Result<xml::Document> parse_svg_document(std::string_view text) {
  Result<xml::Document> document = xml::parse(text);
  if (!document.ok()) return fail("Failed to parse SVG: {}", document.error().message);
  return document;
}

}  // namespace quarn::svg
