#pragma once
// The XML parse that every text operation on a face starts with.

#include <string>
#include <string_view>

#include "base/result.h"
#include "core/svg/xml/document.h"

namespace quarn::svg {

// The document of the face text, or "Failed to parse SVG: {}" with the parser's message.
// The document refers to `text`, which must outlive it.
Result<xml::Document> parse_svg_document(std::string_view text);
inline Result<xml::Document> parse_svg_document(const char* text) {
  return parse_svg_document(std::string_view(text));
}
Result<xml::Document> parse_svg_document(std::string&& text) = delete;

}  // namespace quarn::svg
