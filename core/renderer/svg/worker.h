#pragma once
// A worker: a detached thread that owns its job, does it, sends exactly one message
// over its own channel and ends.
//
// `Message` names its failure `Message::failed(text)`. Whatever happens on the worker,
// the process goes on: an exception thrown by the work becomes a failure message, and
// when not even that can be made (out of memory) the sending end is released unsent,
// which closes the channel. A message the receiver no longer waits for is released on
// the worker's thread, and so is the job.

#include "core/renderer/svg/channel.h"
#include "core/renderer/svg/detached_thread.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace quarn {

// The text of the failure a worker reports for an exception it caught.
std::string exception_text(const std::exception_ptr& exception);

// Runs `work` and sends what it gives over `sender`; never throws.
template <class Message, class Work>
void deliver(Sender<Message> sender, Work& work) noexcept {
  std::optional<Message> message;
  try {
    message.emplace(work());
  } catch (...) {
    try {
      message.emplace(Message::failed(exception_text(std::current_exception())));
    } catch (...) {
      return;  // the sending end goes unsent: the channel closes
    }
  }
  [[maybe_unused]] std::optional<Message> refused = std::move(sender).send(std::move(*message));
  // `refused` holds the message when the receiving end is gone; it is released here.
}

// Starts a worker that runs `work` (a callable that owns its job and gives a Message).
template <class Message, class Work>
void spawn_worker(Sender<Message> sender, Work work) {
  spawn_detached([sender = std::move(sender), work = std::move(work)]() mutable noexcept {
    deliver(std::move(sender), work);
  });
}

}  // namespace quarn
