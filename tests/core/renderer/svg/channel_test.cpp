/*
 * Tests the one-shot channel from make_channel. send consumes the sender, and the receiver's
 * try_receive returns a variant that tells a message, an empty channel and a closed one apart.
 * Releasing either end closes the channel. An unsent message is handed back to the sender, and an
 * unread one is freed along with the receiver.
 */
#include "core/renderer/svg/channel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarn {
namespace {

TEST(ChannelTest, AReceiveTellsAnEmptyChannelFromAClosedOne) {
  auto [sender, receiver] = make_channel<std::string>();
  // Asking twice shows that reading an empty channel does not change its state.
  EXPECT_TRUE(std::holds_alternative<ChannelEmpty>(receiver.try_receive()));
  EXPECT_TRUE(std::holds_alternative<ChannelEmpty>(receiver.try_receive()));
  // send takes the sender as an rvalue and returns nullopt once the message is queued.
  EXPECT_EQ(std::move(sender).send("ready"), std::nullopt);

  Received<std::string> received = receiver.try_receive();
  ASSERT_TRUE(std::holds_alternative<std::string>(received));
  EXPECT_EQ(std::get<std::string>(received), "ready");
  // After its one message is read, the spent sender leaves the channel closed.
  EXPECT_TRUE(std::holds_alternative<ChannelClosed>(receiver.try_receive()));
}

TEST(ChannelTest, ASenderReleasedWithoutSendingClosesTheChannel) {
  auto channel = make_channel<std::string>();
  { const Sender<std::string> dropped = std::move(channel.sender); }
  EXPECT_TRUE(std::holds_alternative<ChannelClosed>(channel.receiver.try_receive()));
}

TEST(ChannelTest, ASendToAReleasedReceiverHandsTheMessageBack) {
  auto channel = make_channel<std::unique_ptr<int>>();
  { const Receiver<std::unique_ptr<int>> dropped = std::move(channel.receiver); }
  // The refused message comes back inside the optional, so a move-only value is not lost.
  std::optional<std::unique_ptr<int>> refused = std::move(channel.sender).send(std::make_unique<int>(7));
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(**refused, 7);
}

TEST(ChannelTest, AReleasedReceiverReleasesAMessageThatWaitedUnread) {
  auto shared = std::make_shared<int>(1);
  auto channel = make_channel<std::shared_ptr<int>>();
  EXPECT_EQ(std::move(channel.sender).send(shared), std::nullopt);
  // The channel holds one reference until the message is read or dropped.
  EXPECT_EQ(shared.use_count(), 2);
  { const Receiver<std::shared_ptr<int>> dropped = std::move(channel.receiver); }
  EXPECT_EQ(shared.use_count(), 1);
}

}  // namespace
}  // namespace quarn
