/*
 * Finds the values named in `names`, both as plain attributes and as declarations inside a style
 * attribute. For each one it returns a trimmed view together with its byte range in the source, so
 * callers can replace it in place.
 */
#include "core/svg/paint_values.h"

#include <algorithm>

#include "base/white_space.h"

namespace quarn::svg {
namespace {

bool is_one_of(std::string_view name, std::span<const std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// `part`, a view into the value of `attribute`, trimmed, with its range in the source.
PaintValue trimmed_value(const xml::Attribute& attribute, std::string_view part) {
  const std::string_view trimmed = trim_white_space(part);
  const std::string_view raw = attribute.raw_value();
  // The trimmed view's offset within the raw value, added to the value's start in the source,
  // gives the source range. This holds only because `part` points into raw_value() itself.
  const std::size_t start =
      attribute.value_range().start + static_cast<std::size_t>(trimmed.data() - raw.data());
  return {{start, start + trimmed.size()}, trimmed};
}

void collect_style_values(const xml::Attribute& style, std::span<const std::string_view> names,
                          std::vector<PaintValue>& values) {
  std::string_view rest = style.raw_value();
  while (true) {
    // Declarations are split at each ';', so a trailing ';' leaves an empty declaration with no
    // colon, which is skipped. For "fill: red;stroke:blue", the name "fill" gives "red" and
    // "stroke" gives "blue".
    const std::size_t semicolon = rest.find(';');
    const std::string_view declaration = rest.substr(0, semicolon);
    const std::size_t colon = declaration.find(':');
    if (colon != std::string_view::npos &&
        is_one_of(trim_white_space(declaration.substr(0, colon)), names)) {
      values.push_back(trimmed_value(style, declaration.substr(colon + 1)));
    }
    if (semicolon == std::string_view::npos) return;
    rest.remove_prefix(semicolon + 1);
  }
}

}  // namespace

void collect_paint_values(const xml::Node& element, std::span<const std::string_view> names,
                          std::vector<PaintValue>& values) {
  for (xml::Attribute attribute : element.attributes()) {
    // A style attribute is recognised by local name whatever its namespace, while other attributes
    // must have no namespace.
    if (attribute.local_name() == "style") {
      collect_style_values(attribute, names, values);
    } else if (attribute.namespace_uri().empty() && is_one_of(attribute.local_name(), names)) {
      values.push_back(trimmed_value(attribute, attribute.raw_value()));
    }
  }
}

}  // namespace quarn::svg
