/*
 * Resolves a url(#id) paint reference to the colour literals of a gradient's stops.
 * collect_gradient_stops extracts the id with referenced_id and looks it up in the id index. It
 * then follows href_target from element to element until one has stop descendants.
 * collect_stop_literals gathers their stop-color values and appends only the ranges that
 * read_color_literal accepts. A chain that loops ends quietly, while one that runs out logs
 * through warn_missing.
 */
#include "core/svg/gradient_stops.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "base/white_space.h"
#include "core/svg/color_literal.h"
#include "core/svg/log_target.h"
#include "core/svg/paint_values.h"
#include "core/svg/xml/namespaces.h"

namespace quarn::svg {
namespace {

constexpr std::string_view stop_color[] = {"stop-color"};

// The id inside url(...): trimmed, quotes stripped, after the "#".
std::optional<std::string_view> referenced_id(std::string_view paint) {
  paint = trim_white_space(paint);
  // The four characters of "url(" are dropped without a check, on the precondition that the
  // trimmed value begins with them.
  paint.remove_prefix(std::string_view("url(").size());
  const std::size_t close = paint.find(')');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view target = trim_white_space(paint.substr(0, close));
  while (!target.empty() && (target.front() == '\'' || target.front() == '"')) target.remove_prefix(1);
  while (!target.empty() && (target.back() == '\'' || target.back() == '"')) target.remove_suffix(1);
  if (!target.starts_with('#')) return std::nullopt;
  return target.substr(1);
}

// The element a gradient takes its stops from when it has none of its own.
std::optional<xml::Node> href_target(const xml::IdIndex& ids, const xml::Node& element) {
  std::optional<xml::Attribute> href = element.attribute("href");
  if (!href) href = element.attribute(xml::namespaces::xlink, "href");
  if (!href || !href->value().starts_with('#')) return std::nullopt;
  return ids.find(href->value().substr(1));
}

std::vector<xml::Node> stops_below(const xml::Node& element) {
  std::vector<xml::Node> stops;
  // All descendants are searched, so stops nested at any depth count, not only direct children.
  for (xml::Node node : element.descendants()) {
    if (node.is_element_named("stop")) stops.push_back(node);
  }
  return stops;
}

void collect_stop_literals(const std::vector<xml::Node>& stops, std::vector<xml::ByteRange>& literals) {
  std::vector<PaintValue> values;
  for (const xml::Node& stop : stops) collect_paint_values(stop, stop_color, values);
  for (const PaintValue& value : values) {
    // Only stop colours that parse as literals are kept; other values, such as named colours, add
    // no range.
    if (read_color_literal(value.text)) literals.push_back(value.range);
  }
}

void warn_missing(std::string_view id) {
  log::warn(svg::recolor_log_target, "Gradient {} not found or has no stops", id);
}

}  // namespace

void collect_gradient_stops(const xml::IdIndex& ids, std::string_view paint,
                            std::vector<xml::ByteRange>& literals) {
  const std::optional<std::string_view> id = referenced_id(paint);
  if (!id) return;
  std::optional<xml::Node> current = ids.find(*id);
  std::vector<std::size_t> visited;
  while (current) {
    const std::vector<xml::Node> stops = stops_below(*current);
    if (!stops.empty()) {
      collect_stop_literals(stops, literals);
      return;
    }
    // A gradient whose href names itself pushes its own index on the first pass. On the second
    // pass it is found in visited and the function returns without a warning.
    if (std::find(visited.begin(), visited.end(), current->index()) != visited.end()) return;
    visited.push_back(current->index());
    current = href_target(ids, *current);
  }
  warn_missing(*id);
}

}  // namespace quarn::svg
