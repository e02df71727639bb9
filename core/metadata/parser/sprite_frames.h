#pragma once
// The frames that a <sprite> and a <digital-clock> part draw: the prefix of their ids,
// the fade between them and the marker they are drawn at. Both tags check the same
// attributes; each reports a tag with two faults in its own order.

#include "base/result.h"
#include "core/metadata/clock_element.h"
#include "core/metadata/fade_duration.h"
#include "core/svg/xml/node.h"

#include <optional>
#include <string>

namespace quarn::parser_detail {

// Whether "fade needs at" is checked after or before a missing "glyphs".
enum class FadeCheck { after_glyphs, before_glyphs };

struct SpriteFrames {
  std::string glyphs;                       // the prefix of the frame ids
  std::optional<FadeDuration> fade;         // the tag's own, else the one it inherits
  std::optional<GlyphPlacement> placement;  // with "at": drawn at that marker
};

// "glyphs" (required), "fade" (only with "at") and "at". A tag without "fade" takes
// `inherited`.
Result<SpriteFrames> read_sprite_frames(const xml::Node& element, FadeCheck order,
                                        std::optional<FadeDuration> inherited);

}  // namespace quarn::parser_detail
