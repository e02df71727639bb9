#pragma once
// A text that draws one element of a drawing on a page of its own, around the element.
//
// librsvg composes what an element paints with opacity, a mask or a filter in pictures
// that cover only the page, so an element standing off the page (as frame sets do,
// below it) would lose those parts; drawn from this text, it stands on the page.
// The text holds the element, its ancestors (their tags, not their other children),
// every <style> element and every element it refers to, by href="#id" or url(#id), and
// what those refer to in turn. The drawing's own root stays, as an <svg> of the
// drawing's size that does not clip, inside a new root whose viewBox is the new page, so
// that the element keeps its place, transforms and inherited style.

#include <cstddef>
#include <string>

#include "core/svg/raster/drawing_source.h"
#include "core/svg/raster/geometry.h"

namespace quarn::raster {

// `element` is the node index of the element in `source`; `size` is the drawing's size
// and `page` the new page in drawing units.
std::string staged_text(const DrawingSource& source, std::size_t element, DrawingSize size, const DrawingRect& page);

}  // namespace quarn::raster
