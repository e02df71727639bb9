#pragma once
// The channel a worker thread sends its one result over: one sending end (the
// worker's) and one receiving end (the renderer's). Sending never waits, and
// receiving never waits either: it tells a channel that has nothing yet from one
// whose sender is gone.
//
//   auto [sender, receiver] = make_channel<WorkerMessage>();
//   ... on the worker:  if (auto refused = std::move(sender).send(message)) { /* released here */ }
//   ... on the main thread, each frame:  auto received = receiver.try_receive();
//
// Releasing the receiving end cancels the worker: its send then fails and hands the
// message back, so the worker releases it on its own thread. A sending end released
// without sending closes the channel.

#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>

namespace quarn {

namespace channel_detail {

template <class T>
struct State {
  std::mutex mutex;
  std::optional<T> message;
  bool sender_gone = false;
  bool receiver_gone = false;
};

}  // namespace channel_detail

// What a receive found: nothing yet, a closed channel (the sender is gone and no
// message waits) or the message.
struct ChannelEmpty {
  bool operator==(const ChannelEmpty&) const = default;
};
struct ChannelClosed {
  bool operator==(const ChannelClosed&) const = default;
};
template <class T>
using Received = std::variant<ChannelEmpty, ChannelClosed, T>;

template <class T>
class Sender {
 public:
  explicit Sender(std::shared_ptr<channel_detail::State<T>> state) : state_(std::move(state)) {}
  Sender(Sender&&) noexcept = default;
  Sender& operator=(Sender&& other) noexcept {
    close();
    state_ = std::move(other.state_);
    return *this;
  }
  ~Sender() { close(); }

  // Hands the message over and uses the sending end up. When the receiving end is
  // gone the message comes back, for the caller to release.
  std::optional<T> send(T message) && {
    std::optional<T> refused;
    {
      const std::lock_guard lock(state_->mutex);
      if (state_->receiver_gone) {
        refused.emplace(std::move(message));
      } else {
        state_->message.emplace(std::move(message));
      }
    }
    close();
    return refused;
  }

 private:
  void close() noexcept {
    if (!state_) return;
    {
      const std::lock_guard lock(state_->mutex);
      state_->sender_gone = true;
    }
    state_.reset();
  }

  std::shared_ptr<channel_detail::State<T>> state_;
};

template <class T>
class Receiver {
 public:
  explicit Receiver(std::shared_ptr<channel_detail::State<T>> state) : state_(std::move(state)) {}
  Receiver(Receiver&&) noexcept = default;
  Receiver& operator=(Receiver&& other) noexcept {
    release();
    state_ = std::move(other.state_);
    return *this;
  }
  ~Receiver() { release(); }

  // Takes the message if one waits; never waits itself.
  Received<T> try_receive() {
    std::optional<T> message;
    {
      const std::lock_guard lock(state_->mutex);
      if (!state_->message) {
        if (state_->sender_gone) return ChannelClosed{};
        return ChannelEmpty{};
      }
      message.swap(state_->message);
    }
    return Received<T>(std::in_place_index<2>, std::move(*message));
  }

 private:
  // A message still waiting is released here, on the receiver's thread; one sent
  // later comes back to its sender.
  void release() noexcept {
    if (!state_) return;
    std::optional<T> unread;
    {
      const std::lock_guard lock(state_->mutex);
      state_->receiver_gone = true;
      unread.swap(state_->message);
    }
    state_.reset();
  }

  std::shared_ptr<channel_detail::State<T>> state_;
};

template <class T>
struct Channel {
  Sender<T> sender;
  Receiver<T> receiver;
};

template <class T>
Channel<T> make_channel() {
  auto state = std::make_shared<channel_detail::State<T>>();
  return {Sender<T>(state), Receiver<T>(std::move(state))};
}

}  // namespace quarn
