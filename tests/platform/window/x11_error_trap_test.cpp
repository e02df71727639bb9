// GoogleTest first: Xlib's macros None and Bool would replace names in its headers.
#include <gtest/gtest.h>

#include "platform/x11_error_trap.h"
#include "platform/x11_display.h"
#include "tests/platform/support/x11_test_client.h"

#include <atomic>
#include <memory>
#include <semaphore>
#include <string_view>
#include <thread>

namespace quarn::platform {
namespace {

constexpr std::string_view bad_window = "BadWindow (invalid Window parameter)";

// Stands for the handler set before any trap: counts the errors it is given.
std::atomic<int> errors_outside_traps{0};
int count_error(Display*, XErrorEvent*) {
  ++errors_outside_traps;
  return 0;
}

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

Connection connect() { return Connection(open_x11_display(), XCloseDisplay); }

// Asks the server about a window it does not know and waits for its answer.
void fail_a_request(Display* display, std::uint64_t unknown_window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, static_cast<Window>(unknown_window), &attributes);
  XSync(display, False);
}

class X11ErrorTrapThreads : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x_.connected()) << "no X server on DISPLAY";
    ASSERT_TRUE(mine_ && theirs_) << "no X server on DISPLAY";
    gone_ = x_.create_window(0, 0, 10, 10);
    x_.destroy_window(gone_);  // an id that named a window a moment ago
    errors_outside_traps = 0;
    before_ = XSetErrorHandler(count_error);
  }
  void TearDown() override {
    // Every trap has put back the handler it found.
    EXPECT_EQ(XSetErrorHandler(before_), count_error);
  }

  testing::X11TestClient x_;
  Connection mine_ = connect();
  Connection theirs_ = connect();
  std::uint64_t gone_ = 0;
  XErrorHandler before_ = nullptr;
};

TEST_F(X11ErrorTrapThreads, ATrapRecordsTheErrorsOfItsOwnThreadOnly) {
  X11ErrorTrap trap(mine_.get());
  std::thread other([&] { fail_a_request(theirs_.get(), gone_); });
  other.join();
  EXPECT_EQ(errors_outside_traps, 1);
  EXPECT_EQ(trap.sync(), std::nullopt);

  fail_a_request(mine_.get(), gone_);
  EXPECT_EQ(trap.sync(), bad_window);
  EXPECT_EQ(errors_outside_traps, 1);
}

TEST_F(X11ErrorTrapThreads, ATrapStillRecordsWhenAnotherThreadsTrapEndsFirst) {
  std::binary_semaphore set{0};
  std::binary_semaphore ended{0};
  std::optional<std::string> recorded;
  auto trap = std::make_unique<X11ErrorTrap>(mine_.get());
  std::thread other([&] {
    X11ErrorTrap their_trap(theirs_.get());
    set.release();
    ended.acquire();
    fail_a_request(theirs_.get(), gone_);
    recorded = their_trap.sync();
  });
  set.acquire();
  trap.reset();
  ended.release();
  other.join();
  EXPECT_EQ(recorded, bad_window);
  EXPECT_EQ(errors_outside_traps, 0);
}

}  // namespace
}  // namespace quarn::platform
