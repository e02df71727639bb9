#pragma once
// Elements by id: for every "id" attribute without a namespace, the first element in
// document order that carries it. Built once for a document that is asked many times.

#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/svg/xml/document.h"

namespace quarn::xml {

class IdIndex {
 public:
  // The document must outlive the index.
  explicit IdIndex(const Document& document);

  std::optional<Node> find(std::string_view id) const;

 private:
  const Document* document_;
  std::unordered_map<std::string_view, std::size_t> first_;
};

}  // namespace quarn::xml
