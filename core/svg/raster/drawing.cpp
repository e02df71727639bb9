/*
 * Builds a Drawing by parsing the text into a DrawingSource, finding the element each id means,
 * and reparsing a private copy when ids were renamed. That final text is then loaded into an
 * SvgHandle, and the Drawing owns the source, the handle and the targets.
 */
#include "core/svg/raster/drawing.h"

#include <utility>

namespace quarn::raster {

Drawing::Drawing(std::unique_ptr<const DrawingSource> source, SvgHandle handle, ElementTargetMap targets)
    : source_(std::move(source)), handle_(std::move(handle)), targets_(std::move(targets)) {}

const ElementTarget* Drawing::find(std::string_view id) const {
  const auto found = targets_.find(id);
  // The pointer points into targets_ and stays valid as long as the Drawing.
  return found == targets_.end() ? nullptr : &found->second;
}

Result<Drawing> parse_drawing(std::string_view text) {
  Result<std::unique_ptr<const DrawingSource>> source = DrawingSource::parse(std::string(text));
  if (!source.ok()) return forward_error(std::move(source));
  ElementTargets targets = find_element_targets(source.value()->document());
  // private_text is set only when fresh ids were written; librsvg must load that text so that its
  // lookups reach the meant elements.
  if (targets.private_text) {
    // The same elements with other ids: the targets' node indices stay valid.
    source = DrawingSource::parse(std::move(*targets.private_text));
    if (!source.ok()) return forward_error(std::move(source));
  }
  Result<SvgHandle> handle = SvgHandle::load(source.value()->text());
  if (!handle.ok()) return forward_error(std::move(handle));
  return Drawing(std::move(source).value(), std::move(handle).value(), std::move(targets.by_id));
}

}  // namespace quarn::raster
