/*
 * Prints a fatal message to standard error and flushes it before aborting, so the message is not
 * lost.
 */
#include "core/renderer/svg/detached_thread.h"

#include <cstdio>
#include <cstdlib>

namespace quarn {

void end_process(std::string_view message) noexcept {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace quarn
