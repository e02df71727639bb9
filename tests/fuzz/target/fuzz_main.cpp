// One libFuzzer target; QUARN_FUZZ_TARGET names its entry in tests/fuzz/entry.

#include "tests/fuzz/entry/fuzz_entries.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Looked up once, on the first input; the static keeps the result for every later call.
  static const quarn::fuzz::Target* const target = quarn::fuzz::find_target(QUARN_FUZZ_TARGET);
  if (target == nullptr) {
    std::fputs("no fuzz target " QUARN_FUZZ_TARGET "\n", stderr);
    // An unknown name aborts at once rather than fuzzing nothing.
    std::abort();
  }
  target->run({reinterpret_cast<const char*>(data), size});
  return 0;
}
