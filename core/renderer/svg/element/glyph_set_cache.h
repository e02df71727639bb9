#pragma once
// The glyph sets of one preparation by frame prefix, so that the glyph elements
// prepared together share their sets. One lock guards the map and is held while a set
// is built: a second renderer asking for the same prefix waits and takes the finished
// set. A build that fails leaves no entry.

#include "base/result.h"
#include "core/renderer/svg/element/glyph_set.h"

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace quarn::element {

class GlyphSetCache {
 public:
  using Build = std::function<Result<SharedGlyphSet>()>;

  // The set of `prefix`, made by `build` when the cache has none. Fails with the
  // build's error, or "Glyph set cache is poisoned" after a build stopped by an
  // exception (which is passed on to its caller).
  Result<SharedGlyphSet> find_or_build(std::string_view prefix, const Build& build);

  bool contains(std::string_view prefix) const;
  // How many builds this cache has run, successful or not.
  std::size_t builds() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, SharedGlyphSet, std::less<>> sets_;
  std::size_t builds_ = 0;
  bool poisoned_ = false;
};

}  // namespace quarn::element
