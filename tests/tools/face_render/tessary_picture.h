#pragma once
// The built-in face composed as the clock shows it, in a window of its own, for tests
// that look at the picture: with some of its elements taken out or drawn last, and
// the pixels of two pictures compared over an area.

#include "base/result.h"
#include "core/metadata/formula/clock_time.h"
#include "core/svg/raster/geometry.h"
#include "tests/tools/face_render/clock_pixels.h"
#include "tools/face_render/clock_style.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::testing::tessary {

inline constexpr raster::PixelSize picture_window{640, 360};

// A rectangle of window pixels, right and bottom exclusive.
struct PixelArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The built-in face at the time against the built-in settings, their defaults
// overridden by "--KEY VALUE" pairs.
Result<face_render::ClockStyle> tessary_style(ClockTime time, const std::vector<std::string>& overrides = {});

std::optional<std::size_t> element_index(const face_render::ClockStyle& style, std::string_view id);

// The style without the elements. Only an element with nothing still drawn right
// above it can be taken out; any other fails the test.
face_render::ClockStyle without(const face_render::ClockStyle& style, const std::vector<std::string>& ids);
// The style with the elements drawn last, in the order given.
face_render::ClockStyle drawn_last(const face_render::ClockStyle& style, const std::vector<std::string>& ids);

// The clock in picture_window at the time; nothing, after failing the test, when it
// cannot be drawn.
std::optional<ClockPixels> compose(const face_render::ClockStyle& style, ClockTime time);

// The pixels of the area whose colours differ by more than `tolerance` in a channel.
int differing(const ClockPixels& a, const ClockPixels& b, const PixelArea& area, int tolerance = 0);

}  // namespace quarn::testing::tessary
