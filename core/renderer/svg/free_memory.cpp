/*
 * malloc_trim with zero padding keeps no free memory back at the heap top.
 */
#include "core/renderer/svg/free_memory.h"

#include <malloc.h>

namespace quarn {

void release_free_memory() noexcept { malloc_trim(0); }

}  // namespace quarn
