#pragma once
// The namespace prefixes in scope while the parser walks down the elements.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarn::xml::detail {

class NamespaceScope {
 public:
  // A point to come back to with restore() when the element that binds more ends.
  std::size_t mark() const { return history_.size(); }
  // Binds `prefix` ("" for the default namespace) to a namespace id (0: none).
  void bind(std::string_view prefix, std::uint32_t namespace_id);
  // Undoes every binding made after `mark`.
  void restore(std::size_t mark);
  // The id bound to `prefix`; the default namespace is 0 when none was declared, any
  // other prefix without a binding gives nothing.
  std::optional<std::uint32_t> lookup(std::string_view prefix) const;

 private:
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> bindings_;
  std::vector<std::string_view> history_;  // the prefix of every binding, oldest first
};

}  // namespace quarn::xml::detail
