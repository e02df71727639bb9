#pragma once
// Starting the detached threads the workers run on.

#include <string_view>
#include <thread>
#include <utility>

namespace quarn {

// Writes the message to standard error and ends the process abnormally.
[[noreturn]] void end_process(std::string_view message) noexcept;

// Runs `body` on a new detached thread (no name, the default stack size). When the
// operating system cannot start a thread the process ends with "failed to spawn
// thread". `body` must not throw.
template <class Body>
void spawn_detached(Body body) {
  try {
    std::thread(std::move(body)).detach();
  } catch (...) {  // std::system_error, or std::bad_alloc for the thread's own state
    end_process("failed to spawn thread");
  }
}

}  // namespace quarn
