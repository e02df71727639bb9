/*
 * Tests GlyphSetCache, which builds a glyph set once per prefix through a caller's build function
 * and shares the result. Concurrent requests for the same prefix share a single build. A failed
 * build leaves no entry, so a later call tries again. An exception thrown from a build poisons the
 * cache, and every later call then fails without building.
 */
#include "core/renderer/svg/element/glyph_set_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace quarn::element {
namespace {

// Counts calls with an atomic because several threads may build at once. Each call returns a fresh
// empty set.
GlyphSetCache::Build counting_build(std::atomic<int>& builds) {
  return [&builds]() -> Result<SharedGlyphSet> {
    ++builds;
    return SharedGlyphSet(std::make_shared<GlyphSet>());
  };
}

TEST(GlyphSetCacheTest, OnePrefixIsBuiltOnceAndShared) {
  GlyphSetCache cache;
  std::atomic<int> builds = 0;
  auto first = cache.find_or_build("digit", counting_build(builds));
  auto second = cache.find_or_build("digit", counting_build(builds));
  auto other = cache.find_or_build("ampm", counting_build(builds));
  ASSERT_TRUE(first.ok() && second.ok() && other.ok());
  // The same prefix returns the very same shared object.
  EXPECT_EQ(first->get(), second->get());
  EXPECT_NE(first->get(), other->get());
  EXPECT_EQ(builds, 2);
  // builds() agrees with the counter: two prefixes, two builds.
  EXPECT_EQ(cache.builds(), 2u);
}

TEST(GlyphSetCacheTest, ThreadsAskingAtOnceShareOneBuild) {
  GlyphSetCache cache;
  std::atomic<int> builds = 0;
  SharedGlyphSet sets[4];
  {
    std::vector<std::jthread> threads;
    for (SharedGlyphSet& set : sets) {
      // Each thread writes only its own slot. The jthreads join at the end of the block, before
      // the results are read.
      threads.emplace_back([&] { set = *cache.find_or_build("digit", counting_build(builds)); });
    }
  }
  EXPECT_EQ(builds, 1);
  for (const SharedGlyphSet& set : sets) EXPECT_EQ(set.get(), sets[0].get());
}

TEST(GlyphSetCacheTest, AFailedBuildLeavesNoEntryAndTheCacheUsable) {
  GlyphSetCache cache;
  auto failed = cache.find_or_build(
      "digit", [] { return Result<SharedGlyphSet>(fail("Element 'digit_2' has no visible area")); });
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, "Element 'digit_2' has no visible area");
  // The failure is returned to the caller but not stored.
  EXPECT_FALSE(cache.contains("digit"));
  std::atomic<int> builds = 0;
  EXPECT_TRUE(cache.find_or_build("digit", counting_build(builds)).ok());
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(cache.contains("digit"));
}

TEST(GlyphSetCacheTest, ABuildStoppedByAnExceptionPoisonsTheCache) {
  GlyphSetCache cache;
  EXPECT_THROW(cache.find_or_build("digit", []() -> Result<SharedGlyphSet> { throw std::runtime_error("out"); }),
               std::runtime_error);
  std::atomic<int> builds = 0;
  auto after = cache.find_or_build("ampm", counting_build(builds));
  ASSERT_FALSE(after.ok());
  EXPECT_EQ(after.error().message, "Glyph set cache is poisoned");
  // A poisoned cache does not call the build function at all, even for a different prefix.
  EXPECT_EQ(builds, 0);
}

}  // namespace
}  // namespace quarn::element
