#include "core/svg/raster/drawing.h"

#include <utility>

#include "core/svg/xml/parse.h"

namespace quarn::raster {

Drawing::Drawing(SvgHandle handle, ElementTargetMap targets)
    : handle_(std::move(handle)), targets_(std::move(targets)) {}

const ElementTarget* Drawing::find(std::string_view id) const {
  const auto found = targets_.find(id);
  return found == targets_.end() ? nullptr : &found->second;
}

Result<Drawing> parse_drawing(std::string_view text) {
  Result<xml::Document> document = xml::parse(text);
  if (!document.ok()) return fail(std::move(document).error().message);
  ElementTargets targets = find_element_targets(document.value());
  Result<SvgHandle> handle = SvgHandle::load(targets.private_text ? *targets.private_text : text);
  if (!handle.ok()) return fail(std::move(handle).error().message);
  return Drawing(std::move(handle).value(), std::move(targets.by_id));
}

}  // namespace quarn::raster
