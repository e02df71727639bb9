#include "core/renderer/svg/detached_thread.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <future>

namespace quarn {
namespace {

TEST(DetachedThreadTest, RunsTheBodyOnAnotherThread) {
  // The body owns the promise: the test may end while the thread is still in set_value.
  std::promise<std::thread::id> ran_on;
  std::future<std::thread::id> ran = ran_on.get_future();
  spawn_detached([ran_on = std::move(ran_on)]() mutable { ran_on.set_value(std::this_thread::get_id()); });
  ASSERT_EQ(ran.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_NE(ran.get(), std::this_thread::get_id());
}

#ifndef QUARN_SANITIZED_BUILD
// Leaves the process about a megabyte more address space than it uses, too little
// for a thread's stack.
void limit_address_space() {
  unsigned long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (1U << 20);
  const rlimit bound{limit, limit};
  setrlimit(RLIMIT_AS, &bound);
}

TEST(DetachedThreadDeathTest, AThreadThatCannotStartEndsTheProcess) {
  // A fresh process, so that no cached stack of an earlier thread serves the new one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        limit_address_space();
        spawn_detached([] {});
      },
      "failed to spawn thread");
}
#endif

}  // namespace
}  // namespace quarn
