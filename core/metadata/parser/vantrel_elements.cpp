/*
 * Two scans over document.nodes() look for elements named by metadata_tag. One gathers every match
 * and the other stops at the first, so the root is the element that the full list would hold
 * first.
 */
#include "core/metadata/parser/vantrel_elements.h"

namespace quarn::parser_detail {
namespace {

constexpr std::string_view metadata_tag = "vantrel";

}  // namespace

std::vector<xml::Node> find_vantrel_elements(const xml::Document& document) {
  std::vector<xml::Node> found;
  for (xml::Node node : document.nodes()) {
    if (node.is_element_named(metadata_tag)) found.push_back(node);
  }
  return found;
}

std::optional<xml::Node> find_metadata_root(const xml::Document& document) {
  for (xml::Node node : document.nodes()) {
    if (node.is_element_named(metadata_tag)) return node;
  }
  return std::nullopt;
}

}  // namespace quarn::parser_detail
