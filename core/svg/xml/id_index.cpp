/*
 * Maps each id to the node index of its first element in one walk, so later lookups hash rather
 * than walk.
 */
#include "core/svg/xml/id_index.h"

namespace quarn::xml {

IdIndex::IdIndex(const Document& document) : document_(&document) {
  for (Node node : document.nodes()) {
    if (!node.is_element()) continue;
    if (const std::optional<std::string_view> id = node.attribute_value("id")) {
      // try_emplace keeps the earliest element when an id repeats.
      first_.try_emplace(*id, node.index());
    }
  }
}

std::optional<Node> IdIndex::find(std::string_view id) const {
  const auto found = first_.find(id);
  if (found == first_.end()) return std::nullopt;
  return document_->node(found->second);
}

}  // namespace quarn::xml
