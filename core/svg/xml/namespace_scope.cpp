/*
 * Keeps a stack of namespace ids for each prefix plus a log of bindings in order, so that restore
 * can pop exactly the bindings made since a mark.
 */
#include "core/svg/xml/namespace_scope.h"

namespace quarn::xml::detail {

void NamespaceScope::bind(std::string_view prefix, std::uint32_t namespace_id) {
  bindings_[prefix].push_back(namespace_id);
  history_.push_back(prefix);
}

void NamespaceScope::restore(std::size_t mark) {
  while (history_.size() > mark) {
    // Undoing the newest entry first also handles one prefix bound twice.
    bindings_[history_.back()].pop_back();
    history_.pop_back();
  }
}

std::optional<std::uint32_t> NamespaceScope::lookup(std::string_view prefix) const {
  const auto found = bindings_.find(prefix);
  if (found != bindings_.end() && !found->second.empty()) return found->second.back();
  if (prefix.empty()) return 0;
  return std::nullopt;
}

}  // namespace quarn::xml::detail
