/*
 * Tests KeyedHandover, a keyed store between maker and taker threads. put stores a value under a
 * key, and take waits for that key and removes its value. close ends waits for values that never
 * came but keeps held values takeable, while abandon drops held values and any later ones.
 * wait_until_taken blocks a maker until enough values have been taken, and returns false if the
 * handover is closed or abandoned first. wait_for_state waits up to a timeout for a predicate over
 * the held, taken and blocked-maker counts, and returns the state it last saw.
 */
#include "core/renderer/svg/element/keyed_handover.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quarn::element {
namespace {

using namespace std::chrono_literals;

// A generous timeout so that a loaded machine does not fail the waits.
constexpr auto patience = 60s;

using Handover = KeyedHandover<int>;

// The resting condition: the one maker thread is blocked inside wait_until_taken.
bool one_maker_blocked(const Handover::State& state) { return state.blocked_makers == 1; }

TEST(KeyedHandoverTest, EachValueIsTakenOnceByItsKey) {
  KeyedHandover<std::string> handover;
  handover.put("digit", "121 frames");
  handover.put("ampm", "2 frames");
  // Values are taken in a different order from the puts, each by its own key.
  EXPECT_EQ(handover.take("ampm"), "2 frames");
  EXPECT_EQ(handover.take("digit"), "121 frames");
  handover.close();
  // digit was already taken, and after close take returns nullopt instead of waiting.
  EXPECT_EQ(handover.take("digit"), std::nullopt);
}

TEST(KeyedHandoverTest, ALaterPutReplacesAValueNotTakenYet) {
  KeyedHandover<int> handover;
  handover.put("plate", 1);
  // The second put overwrites the first, so only 2 can be taken.
  handover.put("plate", 2);
  handover.close();
  EXPECT_EQ(handover.take("plate"), 2);
}

TEST(KeyedHandoverTest, TakersWaitForTheMakersValues) {
  KeyedHandover<std::vector<int>> handover;
  const std::vector<std::string> keys = {"digit", "ampm", "plate", "small_digit"};
  std::vector<std::optional<std::vector<int>>> taken(keys.size());
  {
    std::vector<std::jthread> takers;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // The takers start before any value exists, so each must wait for its key.
      takers.emplace_back([&, i] { taken[i] = handover.take(keys[i]); });
    }
    const std::jthread maker([&] {
      // The maker puts in reverse order, then closes. Every taker still gets its value because
      // close keeps held values.
      for (std::size_t i = keys.size(); i-- > 0;) handover.put(keys[i], std::vector<int>(i + 1, 7));
      handover.close();
    });
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_TRUE(taken[i].has_value()) << keys[i];
    // Key i received a vector of i + 1 sevens.
    EXPECT_EQ(taken[i]->size(), i + 1) << keys[i];
  }
}

TEST(KeyedHandoverTest, ClosingEndsTheWaitForAValueThatNeverCame) {
  KeyedHandover<int> handover;
  // Starts non-empty so the test can see that take returned nullopt.
  std::optional<int> taken = 0;
  {
    const std::jthread taker([&] { taken = handover.take("small_plate"); });
    const std::jthread maker([&] {
      handover.put("digit", 1);
      handover.close();
    });
  }
  EXPECT_EQ(taken, std::nullopt);
  // A value put before closing can still be taken afterwards.
  EXPECT_EQ(handover.take("digit"), 1);
}

TEST(KeyedHandoverTest, AMakerWaitsUntilEnoughValuesAreTaken) {
  Handover handover;
  bool reached = false;
  Handover::State resting;
  Handover::State after_one;
  {
    const std::jthread maker([&] {
      handover.put("digit_0", 0);
      handover.put("digit_1", 1);
      // Blocks until two values have been taken in total.
      reached = handover.wait_until_taken(2);
    });
    resting = handover.wait_for_state(one_maker_blocked, patience);
    EXPECT_EQ(handover.take("digit_0"), 0);
    // A zero timeout only samples the state. With one of two values taken, the maker is still
    // blocked.
    after_one = handover.wait_for_state(one_maker_blocked, 0s);
    EXPECT_EQ(handover.take("digit_1"), 1);
  }
  EXPECT_EQ(resting.blocked_makers, 1u);
  EXPECT_EQ(resting.held, 2u);
  EXPECT_EQ(resting.taken, 0u);
  // One value taken of two: the maker still waits.
  EXPECT_EQ(after_one.blocked_makers, 1u);
  EXPECT_EQ(after_one.held, 1u);
  EXPECT_TRUE(reached);
  // Two values were already taken, so a target of 1 is met at once without blocking.
  EXPECT_TRUE(handover.wait_until_taken(1));
  EXPECT_EQ(handover.wait_for_state(one_maker_blocked, 0s).blocked_makers, 0u);
}

TEST(KeyedHandoverTest, ClosingOrAbandoningEndsAMakersWait) {
  for (const bool abandon : {false, true}) {
    Handover handover;
    handover.put("digit_0", 0);
    // Starts true so the test proves that wait_until_taken returned false.
    bool reached = true;
    Handover::State waiting;
    {
      const std::jthread maker([&] { reached = handover.wait_until_taken(1); });
      waiting = handover.wait_for_state(one_maker_blocked, patience);
      if (abandon) {
        handover.abandon();
      } else {
        handover.close();
      }
    }
    const char* how = abandon ? "abandoned" : "closed";
    EXPECT_EQ(waiting.blocked_makers, 1u) << how;
    EXPECT_FALSE(reached) << how;
    const Handover::State ended = handover.wait_for_state(one_maker_blocked, 0s);
    EXPECT_EQ(ended.blocked_makers, 0u) << how;
    // Closing keeps the held value, while abandoning drops it.
    EXPECT_EQ(ended.closed, !abandon) << how;
    EXPECT_EQ(ended.held, abandon ? 0u : 1u) << how;
  }
}

TEST(KeyedHandoverTest, AbandoningReleasesTheValuesLeftAndLaterOnes) {
  KeyedHandover<std::shared_ptr<int>> handover;
  auto left = std::make_shared<int>(1);
  auto later = std::make_shared<int>(2);
  handover.put("digit_0", left);
  handover.abandon();
  handover.put("digit_1", later);
  // Both the held value and the one put after abandon are released at once, leaving each local as
  // the only owner.
  EXPECT_EQ(left.use_count(), 1);
  EXPECT_EQ(later.use_count(), 1);
  EXPECT_EQ(handover.take("digit_0"), std::nullopt);
  EXPECT_EQ(handover.take("digit_1"), std::nullopt);
}

}  // namespace
}  // namespace quarn::element
