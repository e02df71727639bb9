#pragma once
// Which element an id means, and how librsvg is made to find that very element.
//
// An id means the first element in document order that carries it and is drawn as
// part of the picture: not a definition or resource (nothing inside defs, clipPath,
// mask, marker, pattern, symbol, filter, style or a gradient), not inside <metadata>,
// not inside a shape, and in the SVG namespace (or in none). Faces reuse ids on
// purpose: an element of the face's metadata shares its id with the group it animates,
// and the frames of a frame set may share ids with outlines in defs. librsvg, though,
// takes the first element with an id anywhere. Where the two differ, librsvg is given
// a private copy of the text in which the meant element is the one it finds:
// - earlier elements with the id inside <metadata> get fresh ids (nothing draws or
//   refers to them, and the meant element keeps its id for style sheets);
// - otherwise, when an earlier element with the id is drawn elsewhere or referred to
//   (such as an outline in defs), the meant element gets a fresh id itself.
// An id librsvg cannot look up (empty, or holding "#") always gets a fresh one.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/svg/xml/document.h"

namespace quarn::raster {

struct ElementTarget {
  // A group: g, a, switch, svg or use, compared by local name.
  bool is_group = false;
  // "#" and the id librsvg finds the element by.
  std::string layer;
  // The element's index in document order.
  std::size_t node = 0;
};

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using ElementTargetMap = std::unordered_map<std::string, ElementTarget, StringHash, std::equal_to<>>;

struct ElementTargets {
  // The meant element of every id that has one.
  ElementTargetMap by_id;
  // The text librsvg is to load instead of the document's own, when ids were changed.
  std::optional<std::string> private_text;
};

ElementTargets find_element_targets(const xml::Document& document);

}  // namespace quarn::raster
