#pragma once
// The XML parser: non-validating and namespace-aware, over UTF-8 text.
//
// Accepted: a byte order mark, the XML declaration (UTF-8, or any encoding name when
// the text is plain ASCII), comments, CDATA sections, processing instructions and a
// document type declaration with an internal subset. Entities declared there are
// expanded in attribute values and text, within bounds (nesting depth and the total
// size of expansions) so that nested entities cannot exhaust memory; an entity whose
// text holds markup, and external entities, are refused. Declarations other than
// entities (ELEMENT, ATTLIST, NOTATION) are skipped: attribute defaults are not applied.
//
// Refused, with a message ending in " at line L, column C": malformed UTF-8 or
// characters XML does not allow, any well-formedness error, a prefix bound to no
// namespace, a repeated attribute, and elements nested deeper than max_depth.
//
// The parser works in one loop without recursion; a face of 500 KB parses in a
// millisecond or two.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/svg/xml/document.h"

namespace quarn::xml {

inline constexpr std::size_t max_depth = 1024;

Result<Document> parse(std::string_view text);
inline Result<Document> parse(const char* text) { return parse(std::string_view(text)); }
// The document refers to the text it was parsed from, so a temporary would leave it dangling.
Result<Document> parse(std::string&& text) = delete;

}  // namespace quarn::xml
