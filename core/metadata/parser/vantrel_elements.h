#pragma once
// Where a face keeps its metadata: in elements named "vantrel", whatever their
// namespace, anywhere in the document.

#include "core/svg/xml/document.h"

#include <optional>
#include <vector>

namespace quarn::parser_detail {

// Every element whose local name is "vantrel", in document order.
std::vector<xml::Node> find_vantrel_elements(const xml::Document& document);

// The first of them, which carries the root attributes "size" and "bounds".
std::optional<xml::Node> find_metadata_root(const xml::Document& document);

}  // namespace quarn::parser_detail
