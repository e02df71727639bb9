#pragma once
// Include in one file of a test program that sets text. Pango keeps caches of font
// patterns per thread and in a helper thread of its own that it never frees, and
// fontconfig loses a few bytes while reading the system's configuration files; the
// leak checker of the sanitizer builds would otherwise report them as the program's.

#include <sanitizer/common_interface_defs.h>

extern "C" {
// Full stacks for allocations, so that the suppressions below see the libraries.
const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
const char* __lsan_default_suppressions() {
  return "leak:libpango-1.0.so\n"
         "leak:libpangoft2-1.0.so\n"
         "leak:libpangocairo-1.0.so\n"
         "leak:libexpat.so\n";
}
}
