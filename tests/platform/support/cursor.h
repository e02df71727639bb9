#pragma once
// The cursor the X server of DISPLAY shows now, as the XFixes extension gives its image.

#include <cstddef>
#include <optional>

namespace quarn::testing {

// The pixels of the shown cursor's image that are not wholly transparent: 0 when the
// cursor is hidden. Nothing when the server cannot be reached or lacks XFixes.
std::optional<std::size_t> visible_cursor_pixels();

}  // namespace quarn::testing
