/*
 * Checks EarlyGpu, which runs a GPU start function without blocking its constructor and hands out
 * the outcome through take. The first take waits for the start to end and returns its result,
 * later takes return empty, and destroying it untaken still waits for the one start.
 */
#include "core/renderer/gpu/early_gpu.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace quarn::gpu {
namespace {

// A start function that fails at once with NoAdapter.
Result<GpuStart, GpuError> no_adapter() {
  return fail_with(GpuError{GpuFailure::NoAdapter, "Failed to find adapter: none here"});
}

TEST(EarlyGpuTest, TheOutcomeIsTakenOnce) {
  EarlyGpu early(no_adapter);
  GpuStartOutcome first = early.take();
  ASSERT_TRUE(first.has_value());
  ASSERT_FALSE(first->ok());
  EXPECT_EQ(first->error().kind, GpuFailure::NoAdapter);
  EXPECT_EQ(first->error().message, "Failed to find adapter: none here");
  EXPECT_FALSE(early.take().has_value());
}

TEST(EarlyGpuTest, TakingWaitsForTheStartToEnd) {
  std::promise<void> go;
  std::shared_future<void> gate = go.get_future().share();
  std::atomic<bool> ended = false;
  // The start blocks on the gate until the opener thread opens it, so seeing ended set after take
  // proves that take waited for it.
  EarlyGpu early([gate, &ended]() -> Result<GpuStart, GpuError> {
    gate.wait();
    ended = true;
    return GpuStart{};
  });
  // The jthread joins when it leaves scope, after the test body.
  const std::jthread opener([&go] { go.set_value(); });
  GpuStartOutcome outcome = early.take();
  EXPECT_TRUE(ended);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(outcome->ok());
}

TEST(EarlyGpuTest, AnOutcomeNeverTakenIsWaitedForAndReleased) {
  std::atomic<int> starts = 0;
  {
    // This outcome is never taken; the count after the scope shows that the start ran once before
    // the destructor returned.
    EarlyGpu early([&starts]() -> Result<GpuStart, GpuError> {
      ++starts;
      return GpuStart{};
    });
  }
  EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace quarn::gpu
