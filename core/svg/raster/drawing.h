#pragma once
// A drawing parsed for rendering, with the elements its ids mean.
//
//   Result<Drawing> drawing = parse_drawing(face_text);
//   if (!drawing.ok()) return fail("Failed to parse SVG: {}", drawing.error().message);
//   Result<TrimmedRaster> frame = rasterize_element_trimmed(*drawing, "digit_7", 1.5f);
//
// A Drawing is used by one thread at a time (it may be handed from one thread to
// another); threads that draw at once parse a Drawing each.

#include <memory>
#include <optional>
#include <string_view>

#include "base/result.h"
#include "core/svg/raster/drawing_source.h"
#include "core/svg/raster/element_targets.h"
#include "core/svg/raster/fit.h"
#include "core/svg/raster/svg_handle.h"

namespace quarn::raster {

class Drawing {
 public:
  Drawing(std::unique_ptr<const DrawingSource> source, SvgHandle handle, ElementTargetMap targets);

  // Width and height in drawing units.
  DrawingSize size() const { return handle_.size(); }

  // The element `id` means (see element_targets.h), or nothing when no drawn element
  // carries it.
  const ElementTarget* find(std::string_view id) const;

  const SvgHandle& handle() const { return handle_; }
  // The text the handle was loaded from.
  const DrawingSource& source() const { return *source_; }

 private:
  std::unique_ptr<const DrawingSource> source_;
  SvgHandle handle_;
  ElementTargetMap targets_;
};

// Parses the text into a Drawing. Texts holding "<text" or "<tspan" get the system
// fonts (see system_fonts); others never load them. The error is the parser's
// message: the XML parser's for a text that is no XML, librsvg's for one it refuses.
Result<Drawing> parse_drawing(std::string_view text);

}  // namespace quarn::raster
