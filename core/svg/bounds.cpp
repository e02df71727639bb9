/*
 * Finds the face's bounds rectangle and crops the face text to it. find_bounds_rect looks up the
 * id, checks for an untransformed <rect> and reads its numbers through read_bounds. crop_to_bounds
 * edits the source text through text edits rather than rewriting the document. The string
 * overloads parse first and pass on any parse error.
 */
#include "core/svg/bounds.h"

#include <optional>
#include <vector>

#include "base/float_text.h"
#include "base/quoted.h"
#include "core/svg/parse_svg_document.h"
#include "core/svg/plain_number.h"
#include "core/svg/text_edits.h"

namespace quarn::svg {
namespace {

bool is_transformed(const xml::Node& node) {
  if (node.attribute("transform")) return true;
  // A transform on any ancestor element would move the rectangle too, so its written numbers would
  // no longer be the drawing's coordinates.
  for (xml::Node ancestor : node.ancestors()) {
    if (ancestor.is_element() && ancestor.attribute("transform")) return true;
  }
  return false;
}

// The plain number of attribute `name`, or `fallback` when the attribute is absent.
Result<float> read_number(const xml::Node& rect, std::string_view name,
                          std::optional<float> fallback, const std::string& shown_id) {
  const std::optional<std::string_view> value = rect.attribute_value(name);
  // A present attribute that is not a plain number fails even when there is a fallback; only an
  // absent attribute uses the fallback.
  std::optional<float> number = value ? read_plain_float(*value) : fallback;
  if (!number) return fail("bounds {} needs {} as a plain number", shown_id, name);
  return *number;
}

Result<BoundsRect> read_bounds(const xml::Node& rect, const std::string& shown_id) {
  Result<float> x = read_number(rect, "x", 0.0f, shown_id);
  if (!x.ok()) return forward_error(std::move(x));
  Result<float> y = read_number(rect, "y", 0.0f, shown_id);
  if (!y.ok()) return forward_error(std::move(y));
  Result<float> width = read_number(rect, "width", std::nullopt, shown_id);
  if (!width.ok()) return forward_error(std::move(width));
  Result<float> height = read_number(rect, "height", std::nullopt, shown_id);
  if (!height.ok()) return forward_error(std::move(height));
  // Written as !(w > 0) so that a NaN is refused along with zero and negative values, since a
  // comparison with NaN is false.
  if (!(*width > 0) || !(*height > 0)) return fail("bounds {} must have a width and a height", shown_id);
  return BoundsRect{*x, *y, *width, *height};
}

bool is_replaced_by_bounds(const xml::Attribute& attribute) {
  // The local name is compared, so a prefixed width or height goes as well, while namespace
  // declarations are kept.
  const std::string_view name = attribute.local_name();
  return !attribute.is_namespace_declaration() &&
         (name == "viewBox" || name == "width" || name == "height");
}

}  // namespace

Result<BoundsRect> find_bounds_rect(std::string_view text, std::string_view id) {
  Result<xml::Document> document = parse_svg_document(text);
  if (!document.ok()) return forward_error(std::move(document));
  return find_bounds_rect(*document, id);
}

Result<BoundsRect> find_bounds_rect(const xml::Document& document, std::string_view id) {
  const std::string shown_id = quoted(id);
  const std::optional<xml::Node> rect = document.find_by_id(id);
  if (!rect) return fail("bounds {}: there is no element with this id", shown_id);
  if (rect->local_name() != "rect") return fail("bounds {} must be a <rect>", shown_id);
  if (is_transformed(*rect)) return fail("bounds {} must not be transformed", shown_id);
  return read_bounds(*rect, shown_id);
}

Result<std::string> crop_to_bounds(std::string_view text, const BoundsRect& bounds) {
  Result<xml::Document> document = parse_svg_document(text);
  if (!document.ok()) return forward_error(std::move(document));
  return crop_to_bounds(*document, bounds);
}

std::string crop_to_bounds(const xml::Document& document, const BoundsRect& bounds) {
  const std::string_view text = document.source();
  const xml::Node root = document.document_element();

  // The insertion point is just after "<" and the tag name. For "<svg" starting at offset 10, it
  // is 10 + 1 + 3 = 14.
  const std::size_t insertion = root.range().start + 1 + root.qualified_name().size();
  // The width and height are formatted once and used both in viewBox and as attributes, so the
  // shown size matches the user-unit size.
  const std::string width = float_text(bounds.width);
  const std::string height = float_text(bounds.height);
  std::vector<TextEdit> edits;
  edits.push_back({{insertion, insertion},
                   fmt::format(" viewBox=\"{} {} {} {}\" width=\"{}\" height=\"{}\"", float_text(bounds.x),
                               float_text(bounds.y), width, height, width, height)});
  for (xml::Attribute attribute : root.attributes()) {
    if (is_replaced_by_bounds(attribute)) edits.push_back({with_leading_space(text, attribute), {}});
  }
  return apply_edits(text, std::move(edits));
}

}  // namespace quarn::svg
