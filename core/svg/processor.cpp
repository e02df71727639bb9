/*
 * Holds the text-level checks the layer cut relies on. These are shape and drawability tests by
 * element name and ancestry, and id matching against exact ids and frame prefixes. It also holds a
 * document-order search for an element's byte range and the removal of sorted byte ranges through
 * apply_edits.
 */
#include "core/svg/processor.h"

#include "core/svg/element_names.h"
#include "core/svg/text_edits.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quarn::svg {
namespace {

bool is_shape(const xml::Node& node) {
  return node.is_element() && is_one_of(node.local_name(), shape_names);
}

}  // namespace

bool is_drawable_shape(const xml::Node& node) {
  if (!is_shape(node)) return false;
  // Non-element ancestors are skipped, and the first shape or resource ancestor rules the node
  // out, so a rect inside defs or inside a text is not drawable.
  for (xml::Node ancestor : node.ancestors()) {
    if (!ancestor.is_element()) continue;
    if (is_shape(ancestor) || is_one_of(ancestor.local_name(), resource_names)) return false;
  }
  return true;
}

bool matches_element_id(const xml::Node& node, std::span<const std::string> ids,
                        std::span<const std::string> prefixes) {
  if (!node.is_element()) return false;
  const std::optional<std::string_view> id = node.attribute_value("id");
  if (!id) return false;
  if (std::find(ids.begin(), ids.end(), *id) != ids.end()) return true;
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](const std::string& prefix) { return is_frame_id(*id, prefix); });
}

std::optional<ByteRange> find_element_range(const xml::Document& document, const IdPattern& pattern) {
  // The index advances inside the body: a metadata element jumps to its subtree_end, skipping
  // everything within it, and any other node moves one step.
  for (std::size_t index = 0; index < document.size();) {
    const xml::Node node = document.node(index);
    if (node.is_element_named("metadata")) {
      index = node.subtree_end();
      continue;
    }
    ++index;
    if (!node.is_element()) continue;
    const std::optional<std::string_view> id = node.attribute_value("id");
    if (id && pattern.matches(*id)) return node.range();
  }
  return std::nullopt;
}

std::string cut_ranges(std::string_view text, std::span<const ByteRange> ranges) {
  std::vector<TextEdit> cuts;
  std::size_t cursor = 0;
  for (const ByteRange& range : ranges) {
    // cursor is the end of the last cut, so a range that starts before it lies in text already
    // removed. For ranges [10,50) and [20,30), the second starts at 20 < 50 and is dropped.
    if (range.start < cursor || range.start > text.size()) continue;
    // Clamping keeps the end within [start, size]: a range running past the text cuts to its end,
    // and a reversed range cuts nothing.
    cursor = std::clamp(range.end, range.start, text.size());
    cuts.push_back({{range.start, cursor}, {}});
  }
  return apply_edits(text, std::move(cuts));
}

}  // namespace quarn::svg
