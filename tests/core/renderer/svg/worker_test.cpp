/*
 * Tests spawn_worker with a channel: the work runs on another thread, and its message comes back
 * through the receiver, which the tests poll. Tracked results report the thread that destroys
 * them. This shows that a received result is freed on the receiving thread, and on the worker's
 * own thread when the receiver is gone first. Thrown exceptions are expected as Failed messages
 * built through the message type's static failed, and a failed that itself throws is expected to
 * leave only a closed channel.
 */
#include "core/renderer/svg/worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>

namespace quarn {
namespace {

using namespace std::chrono_literals;

// Upper bound for every wait here, so a stuck worker fails the test instead of hanging it.
constexpr auto patience = 30s;

// Where a result tells on which thread it was released. Shared with the result, so
// that the test may end once it is told, whether or not the telling thread is done.
using Release = std::shared_ptr<std::promise<std::thread::id>>;

// A result that tells on which thread it was released.
class Tracked {
 public:
  explicit Tracked(Release released) : released_(std::move(released)) {}
  // Destruction fulfils the shared promise with the current thread's id, which the tests compare
  // with their own thread or the worker's.
  ~Tracked() { released_->set_value(std::this_thread::get_id()); }

 private:
  Release released_;
};

// The message the worker sends: a Done result, a Failed text, or an int. The static failed builds
// the message that the tests expect for a thrown exception.
struct TestMessage {
  struct Done {
    std::unique_ptr<Tracked> result;
    std::thread::id made_on;
  };
  struct Failed {
    std::string message;
  };
  std::variant<Done, Failed, int> variant;

  static TestMessage failed(std::string message) { return {Failed{std::move(message)}}; }
};

// A message whose failure cannot be made, as when memory runs out.
struct UnreportableMessage {
  int value = 0;
  // Throws while the failure message is being built, the case the last test checks.
  static UnreportableMessage failed(std::string) { throw std::bad_alloc(); }
};

// Polls the receiver until something other than an empty channel comes.
template <class T>
Received<T> wait_for(Receiver<T>& receiver) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    Received<T> received = receiver.try_receive();
    // Returns on anything but ChannelEmpty, or returns the last empty result once patience has run
    // out.
    if (!std::holds_alternative<ChannelEmpty>(received) || std::chrono::steady_clock::now() > deadline) {
      return received;
    }
    std::this_thread::yield();
  }
}

// Runs the work and returns the Failed message's text, or a marker string when no message came or
// the message was not a failure.
std::string failure_of(auto work) {
  auto [sender, receiver] = make_channel<TestMessage>();
  spawn_worker(std::move(sender), std::move(work));
  Received<TestMessage> received = wait_for(receiver);
  if (!std::holds_alternative<TestMessage>(received)) return "no message";
  const auto* failed = std::get_if<TestMessage::Failed>(&std::get<TestMessage>(received).variant);
  return failed ? failed->message : "not a failure";
}

TEST(WorkerTest, SendsItsResultFromAThreadOfItsOwn) {
  const auto released = std::make_shared<std::promise<std::thread::id>>();
  std::future<std::thread::id> release = released->get_future();
  {
    // The received message, and with it the Tracked result, is destroyed at the end of this block,
    // on the test thread.
    auto [sender, receiver] = make_channel<TestMessage>();
    spawn_worker(std::move(sender), [released] {
      return TestMessage{TestMessage::Done{std::make_unique<Tracked>(released), std::this_thread::get_id()}};
    });
    Received<TestMessage> received = wait_for(receiver);
    ASSERT_TRUE(std::holds_alternative<TestMessage>(received));
    const auto& done = std::get<TestMessage::Done>(std::get<TestMessage>(received).variant);
    // The work ran on a thread other than the test's.
    EXPECT_NE(done.made_on, std::this_thread::get_id());
  }
  // Taken in, the result belongs to the receiver's thread.
  ASSERT_EQ(release.wait_for(patience), std::future_status::ready);
  EXPECT_EQ(release.get(), std::this_thread::get_id());
}

TEST(WorkerTest, AReleasedReceiverMakesTheWorkerReleaseItsResultOnItsOwnThread) {
  const auto released = std::make_shared<std::promise<std::thread::id>>();
  std::future<std::thread::id> release = released->get_future();
  std::promise<std::thread::id> worker_thread;
  std::future<std::thread::id> worker = worker_thread.get_future();
  std::promise<void> cancelled;
  // A shared future copied into the work, which waits on it until the receiver is gone.
  std::shared_future<void> go = cancelled.get_future().share();
  {
    // Sender and receiver go out of scope at the end of this block while the work still waits on
    // go, so the result is produced after the receiver is gone.
    auto [sender, receiver] = make_channel<TestMessage>();
    spawn_worker(std::move(sender), [released, worker_thread = std::move(worker_thread), go]() mutable {
      worker_thread.set_value(std::this_thread::get_id());
      go.wait();
      return TestMessage{TestMessage::Done{std::make_unique<Tracked>(released), std::this_thread::get_id()}};
    });
  }
  // Only now may the work finish and produce its result.
  cancelled.set_value();
  ASSERT_EQ(release.wait_for(patience), std::future_status::ready);
  const std::thread::id released_on = release.get();
  EXPECT_NE(released_on, std::this_thread::get_id());
  // The result was freed on the thread that ran the work.
  EXPECT_EQ(released_on, worker.get());
}

TEST(WorkerTest, AnExceptionOfTheWorkBecomesAFailure) {
  EXPECT_EQ(failure_of([]() -> TestMessage { throw std::runtime_error("the layer is gone"); }),
            "the layer is gone");
  // bad_alloc and a thrown non-exception value give fixed texts instead of a what() message.
  EXPECT_EQ(failure_of([]() -> TestMessage { throw std::bad_alloc(); }), "Out of memory");
  EXPECT_EQ(failure_of([]() -> TestMessage { throw 42; }), "Unknown error");
}

TEST(WorkerTest, AFailureThatCannotBeMadeClosesTheChannel) {
  auto [sender, receiver] = make_channel<UnreportableMessage>();
  spawn_worker(std::move(sender), []() -> UnreportableMessage { throw std::runtime_error("no memory left"); });
  // With no failure message to send, the receiver sees the channel closed instead of a Failed.
  EXPECT_TRUE(std::holds_alternative<ChannelClosed>(wait_for(receiver)));
}

}  // namespace
}  // namespace quarn
