#pragma once
// Giving memory that the process freed back to the system. The allocator keeps what
// a thread freed for that thread's later use; after a preparation whose threads drew
// and released many large pictures, that memory would stay resident for nothing.

namespace quarn {

// Returns the free memory of every allocator arena to the system; never fails.
void release_free_memory() noexcept;

}  // namespace quarn
