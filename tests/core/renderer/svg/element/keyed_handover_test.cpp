#include "core/renderer/svg/element/keyed_handover.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quarn::element {
namespace {

TEST(KeyedHandoverTest, EachValueIsTakenOnceByItsKey) {
  KeyedHandover<std::string> handover;
  handover.put("digit", "121 frames");
  handover.put("ampm", "2 frames");
  EXPECT_EQ(handover.take("ampm"), "2 frames");
  EXPECT_EQ(handover.take("digit"), "121 frames");
  handover.close();
  EXPECT_EQ(handover.take("digit"), std::nullopt);
}

TEST(KeyedHandoverTest, ALaterPutReplacesAValueNotTakenYet) {
  KeyedHandover<int> handover;
  handover.put("plate", 1);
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
      takers.emplace_back([&, i] { taken[i] = handover.take(keys[i]); });
    }
    const std::jthread maker([&] {
      for (std::size_t i = keys.size(); i-- > 0;) handover.put(keys[i], std::vector<int>(i + 1, 7));
      handover.close();
    });
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_TRUE(taken[i].has_value()) << keys[i];
    EXPECT_EQ(taken[i]->size(), i + 1) << keys[i];
  }
}

TEST(KeyedHandoverTest, ClosingEndsTheWaitForAValueThatNeverCame) {
  KeyedHandover<int> handover;
  std::optional<int> taken = 0;
  {
    const std::jthread taker([&] { taken = handover.take("small_plate"); });
    const std::jthread maker([&] {
      handover.put("digit", 1);
      handover.close();
    });
  }
  EXPECT_EQ(taken, std::nullopt);
  EXPECT_EQ(handover.take("digit"), 1);
}

}  // namespace
}  // namespace quarn::element
