#pragma once
// The marker pass's view of a face laid out by the SVG renderer.

#include "base/result.h"
#include "core/metadata/parser/marker_drawing.h"

#include <memory>
#include <string_view>

namespace quarn::parser_detail {

// Lays `text` out with the SVG renderer's default options and no fonts; the error is
// the parser's message.
Result<std::unique_ptr<MarkerDrawing>> load_rendered_drawing(std::string_view text);

}  // namespace quarn::parser_detail
