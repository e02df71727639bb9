#pragma once
// The text librsvg draws a Drawing from, parsed by our own XML parser, with its ids as
// librsvg resolves them (the first element that carries one).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/svg/xml/document.h"
#include "core/svg/xml/id_index.h"

namespace quarn::raster {

class DrawingSource {
 public:
  // The error is the XML parser's message.
  static Result<std::unique_ptr<const DrawingSource>> parse(std::string text);

  std::string_view text() const { return text_; }
  const xml::Document& document() const { return *document_; }
  const xml::IdIndex& ids() const { return *ids_; }

 private:
  explicit DrawingSource(std::string text) : text_(std::move(text)) {}

  std::string text_;
  std::optional<xml::Document> document_;  // views into text_
  std::optional<xml::IdIndex> ids_;        // refers to document_
};

}  // namespace quarn::raster
