/*
 * Owns a drawing's text together with its parsed document and id index, built in that order
 * because each refers to the one before.
 */
#include "core/svg/raster/drawing_source.h"

#include "core/svg/xml/parse.h"

namespace quarn::raster {

Result<std::unique_ptr<const DrawingSource>> DrawingSource::parse(std::string text) {
  // The source is allocated on the heap before parsing, so text_ keeps its address once document_
  // holds views into it.
  std::unique_ptr<DrawingSource> source(new DrawingSource(std::move(text)));
  Result<xml::Document> document = xml::parse(source->text_);
  if (!document.ok()) return forward_error(std::move(document));
  source->document_.emplace(std::move(document).value());
  source->ids_.emplace(*source->document_);
  return std::unique_ptr<const DrawingSource>(std::move(source));
}

}  // namespace quarn::raster
