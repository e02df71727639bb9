#pragma once
// The general entities of a document's internal subset and their expansion, bounded in
// depth and in total size so that nested entities cannot exhaust memory.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/result.h"

namespace quarn::xml::detail {

inline constexpr std::size_t max_entity_depth = 32;
// Bytes all expansions of one document may produce together. Every expansion also
// counts expansion_overhead bytes, so that empty entities cannot be expanded without
// end either.
inline constexpr std::size_t max_entity_expansion = std::size_t{8} << 20;
inline constexpr std::size_t expansion_overhead = 16;

enum class EntityPlace { Content, AttributeValue };

class EntityTable {
 public:
  // `replacement` is the entity's value with character references resolved and
  // entity references kept. The first declaration of a name wins.
  void declare(std::string_view name, std::string replacement);
  void declare_external(std::string_view name);

  // Appends the expansion of "&name;" to `out`: the predefined entities, or a declared
  // one with the references in its text expanded in turn. In an attribute value a
  // tab or line break of the text becomes a space. The message of an error gives no
  // position.
  Status expand(std::string_view name, EntityPlace place, std::vector<char>& out);

 private:
  struct Entity {
    std::string replacement;
    bool external = false;
    bool active = false;  // being expanded: a reference to it now is a cycle
  };

  Status expand_declared(std::string_view name, Entity& entity, EntityPlace place,
                         std::vector<char>& out);
  Status expand_text(std::string_view name, std::string_view text, EntityPlace place,
                     std::vector<char>& out);

  std::unordered_map<std::string_view, Entity> entities_;
  std::size_t budget_ = max_entity_expansion;
  std::size_t depth_ = 0;
};

}  // namespace quarn::xml::detail
