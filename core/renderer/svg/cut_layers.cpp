#include <algorithm>
#include <iterator>

#include "core/renderer/svg/layers.h"
#include "core/svg/parse_svg_document.h"
#include "core/svg/processor.h"

namespace quarn {
namespace {

using svg::ByteRange;

// The ranges every layer loses (the clock's own elements, markers and hidden parts,
// sorted), and the drawable shapes outside them, in document order.
struct DocumentRanges {
  std::vector<ByteRange> elements;
  std::vector<ByteRange> shapes;
};

DocumentRanges collect_ranges(const xml::Document& document, std::span<const std::string> exact_ids,
                              std::span<const std::string> prefixes) {
  DocumentRanges ranges;
  // Nodes before this index lie inside an element already taken: document order keeps
  // an element's subtree together.
  std::size_t removed_until = 0;
  for (const xml::Node node : document.nodes()) {
    if (svg::matches_element_id(node, exact_ids, prefixes)) {
      ranges.elements.push_back(node.range());
      removed_until = std::max(removed_until, node.subtree_end());
    }
    if (node.index() >= removed_until && svg::is_drawable_shape(node)) ranges.shapes.push_back(node.range());
  }
  std::sort(ranges.elements.begin(), ranges.elements.end());
  return ranges;
}

// Window i runs from the end of the part of the drawing taken by element i - 1 to the
// start of element i's; the last one to the end of the text. Never runs backwards.
std::vector<ByteRange> layer_windows(const xml::Document& document, std::span<const svg::IdPattern> split_patterns) {
  std::vector<ByteRange> windows;
  std::size_t cursor = 0;
  for (const svg::IdPattern& pattern : split_patterns) {
    const std::optional<ByteRange> element = svg::find_element_range(document, pattern);
    if (!element) {
      windows.push_back({cursor, cursor});
      continue;
    }
    windows.push_back({cursor, std::max(element->start, cursor)});
    cursor = std::max(cursor, element->end);
  }
  windows.push_back({cursor, document.source().size()});
  return windows;
}

// The text of the layer of `window`, or nothing when no shape lies in it and it is not
// the bottom layer.
std::optional<std::string> build_layer_text(std::string_view text, const DocumentRanges& ranges,
                                            const ByteRange& window, bool bottom) {
  std::vector<ByteRange> outside;
  for (const ByteRange& shape : ranges.shapes) {
    if (!window.contains(shape)) outside.push_back(shape);
  }
  if (!bottom && outside.size() == ranges.shapes.size()) return std::nullopt;
  std::vector<ByteRange> cuts;
  cuts.reserve(ranges.elements.size() + outside.size());
  std::merge(ranges.elements.begin(), ranges.elements.end(), outside.begin(), outside.end(),
             std::back_inserter(cuts));
  return svg::cut_ranges(text, cuts);
}

}  // namespace

Result<LayerTexts> cut_layers(std::string_view text, std::span<const std::string> exact_ids,
                              std::span<const std::string> prefixes, std::span<const svg::IdPattern> split_patterns) {
  Result<xml::Document> document = svg::parse_svg_document(text);
  if (!document.ok()) return forward_error(std::move(document));
  const DocumentRanges ranges = collect_ranges(document.value(), exact_ids, prefixes);
  const std::vector<ByteRange> windows = layer_windows(document.value(), split_patterns);
  LayerTexts layers;
  layers.reserve(windows.size());
  for (std::size_t i = 0; i < windows.size(); ++i) {
    layers.push_back(build_layer_text(text, ranges, windows[i], i == 0));
  }
  return layers;
}

}  // namespace quarn
