/*
 * Stores entity declarations and expands references to them recursively into an output buffer.
 * expand answers the predefined names first. expand_declared guards each declared entity against
 * cycles, excess depth and the shared byte budget. expand_text copies the replacement text and
 * sends nested references back through expand.
 */
#include "core/svg/xml/entity_table.h"

#include <utility>

#include "core/svg/xml/characters.h"
#include "core/svg/xml/reference.h"

namespace quarn::xml::detail {

void EntityTable::declare(std::string_view name, std::string replacement) {
  // try_emplace leaves an existing entry untouched, which is how the first declaration of a name
  // wins.
  entities_.try_emplace(name, Entity{std::move(replacement), false, false});
}

void EntityTable::declare_external(std::string_view name) {
  entities_.try_emplace(name, Entity{{}, true, false});
}

Status EntityTable::expand(std::string_view name, EntityPlace place, std::vector<char>& out) {
  if (const char c = predefined_entity(name); c != 0) {
    out.push_back(c);
    return {};
  }
  const auto found = entities_.find(name);
  if (found == entities_.end()) return fail("the entity &{}; is not declared", name);
  return expand_declared(name, found->second, place, out);
}

Status EntityTable::expand_declared(std::string_view name, Entity& entity, EntityPlace place,
                                    std::vector<char>& out) {
  if (entity.external) {
    return fail("the entity &{}; refers to an external file, which is not read", name);
  }
  if (entity.active) return fail("the entity &{}; refers to itself", name);
  if (depth_ == max_entity_depth) {
    return fail("entities are nested more than {} levels deep", max_entity_depth);
  }
  // For example, a 10-byte replacement takes 26 bytes of the budget. The budget is never refilled,
  // so it bounds all expansions of the document together.
  const std::size_t cost = entity.replacement.size() + expansion_overhead;
  if (cost > budget_) {
    return fail("entities expand to more than {} bytes", max_entity_expansion);
  }
  budget_ -= cost;
  // The flag and the depth are set only around the nested expansion and are restored whether it
  // fails or not, so a later reference to the same entity is not taken for a cycle.
  entity.active = true;
  ++depth_;
  Status status = expand_text(name, entity.replacement, place, out);
  --depth_;
  entity.active = false;
  return status;
}

Status EntityTable::expand_text(std::string_view name, std::string_view text, EntityPlace place,
                                std::vector<char>& out) {
  for (std::size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    if (c == '<') {
      if (place == EntityPlace::AttributeValue) {
        return fail("the entity &{}; puts '<' into an attribute value", name);
      }
      return fail("the entity &{}; holds markup, which is not supported", name);
    }
    if (c != '&') {
      const bool space = place == EntityPlace::AttributeValue &&
                         (c == '\t' || c == '\n' || c == '\r');
      out.push_back(space ? ' ' : c);
      ++pos;
      continue;
    }
    Result<Reference> reference = read_reference(text, pos);
    if (!reference.ok()) return fail("in the entity &{};: {}", name, reference.error().message);
    // Character references are written out directly, while entity references recurse through
    // expand and so reach the depth and budget checks again.
    if (reference->kind == Reference::Kind::Character) {
      append_utf8(out, reference->code_point);
    } else if (Status status = expand(reference->name, place, out); !status.ok()) {
      return status;
    }
    pos += reference->length;
  }
  return {};
}

}  // namespace quarn::xml::detail
