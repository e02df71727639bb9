/*
 * Sorts clock elements by where their anchor element starts in the document, so that they follow
 * document order.
 */
#include "core/metadata/parser/element_order.h"

#include "core/metadata/element_anchor.h"
#include "core/svg/processor.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace quarn::parser_detail {

std::size_t element_sort_key(const ClockElement& element, const xml::Document& document) {
  const std::optional<xml::ByteRange> anchor = svg::find_element_range(document, element_anchor(element));
  // An element whose anchor is not found sorts last, after every element whose anchor was found.
  return anchor ? anchor->start : std::numeric_limits<std::size_t>::max();
}

void order_elements(std::vector<ClockElement>& elements, const xml::Document& document) {
  if (elements.size() < 2) return;
  // Keys are computed once per element rather than once per comparison, since each one needs a
  // document search.
  std::vector<std::size_t> keys(elements.size());
  std::transform(elements.begin(), elements.end(), keys.begin(),
                 [&](const ClockElement& element) { return element_sort_key(element, document); });
  std::vector<std::size_t> order(elements.size());
  std::iota(order.begin(), order.end(), 0);
  // stable_sort keeps elements with equal keys, such as several unfound anchors, in the order they
  // were given.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<ClockElement> sorted;
  sorted.reserve(elements.size());
  for (std::size_t index : order) sorted.push_back(std::move(elements[index]));
  elements = std::move(sorted);
}

}  // namespace quarn::parser_detail
