/*
 * Reads the frame attributes of a sprite: the required glyphs, its fade, and an optional marker to
 * draw at. read_sprite_frames runs its checks in an order the caller chooses. It returns the
 * frames with a placement whose position the marker pass fills in later.
 */
#include "core/metadata/parser/sprite_frames.h"

#include "core/metadata/parser/attribute_readers.h"

namespace quarn::parser_detail {
namespace {

Status check_fade_has_marker(const xml::Node& element) {
  if (element.attribute("fade") && !element.attribute("at")) return fail("fade needs at");
  return {};
}

std::optional<GlyphPlacement> read_glyph_placement(const xml::Node& element, const std::string& glyphs,
                                                   std::optional<FadeDuration> fade) {
  const std::optional<std::string_view> marker = element.attribute_value("at");
  if (!marker) return std::nullopt;
  return GlyphPlacement{glyphs, std::string(*marker), std::nullopt, fade};
}

}  // namespace

Result<SpriteFrames> read_sprite_frames(const xml::Node& element, FadeCheck order,
                                        std::optional<FadeDuration> inherited) {
  // The order only decides which error is reported when both a fade without "at" and the glyphs
  // are at fault.
  if (order == FadeCheck::before_glyphs) {
    if (Status marked = check_fade_has_marker(element); !marked.ok()) return forward_error(std::move(marked));
  }
  Result<std::string> glyphs = require_glyphs(element);
  if (!glyphs.ok()) return forward_error(std::move(glyphs));
  if (order == FadeCheck::after_glyphs) {
    if (Status marked = check_fade_has_marker(element); !marked.ok()) return forward_error(std::move(marked));
  }
  Result<std::optional<FadeDuration>> own_fade = parse_fade(element);
  if (!own_fade.ok()) return forward_error(std::move(own_fade));
  // The element's own fade wins over the inherited one; an inherited fade is kept even without
  // "at", since the check looks only at the element's own attribute.
  const std::optional<FadeDuration> fade = own_fade->has_value() ? *own_fade : inherited;
  // The placement copies the glyphs before they are moved into the result on the next line.
  std::optional<GlyphPlacement> placement = read_glyph_placement(element, *glyphs, fade);
  return SpriteFrames{std::move(glyphs).value(), fade, std::move(placement)};
}

}  // namespace quarn::parser_detail
