/*
 * Looks up or builds a glyph set under one lock, and stores only successful builds. An exception
 * from a build poisons the cache, so every later find_or_build fails.
 */
#include "core/renderer/svg/element/glyph_set_cache.h"

namespace quarn::element {

Result<SharedGlyphSet> GlyphSetCache::find_or_build(std::string_view prefix, const Build& build) {
  std::lock_guard lock(mutex_);
  if (poisoned_) return fail("Glyph set cache is poisoned");
  if (auto found = sets_.find(prefix); found != sets_.end()) return found->second;
  // Counted before the build runs, so failed and throwing builds count too.
  ++builds_;
  Result<SharedGlyphSet> built = [&] {
    try {
      return build();
    } catch (...) {
      poisoned_ = true;
      throw;
    }
  }();
  if (!built.ok()) return built;
  sets_.emplace(std::string(prefix), *built);
  return built;
}

bool GlyphSetCache::contains(std::string_view prefix) const {
  std::lock_guard lock(mutex_);
  return sets_.contains(prefix);
}

std::size_t GlyphSetCache::builds() const {
  std::lock_guard lock(mutex_);
  return builds_;
}

}  // namespace quarn::element
