// Pango keeps a font map for each thread that lays out text, with fontconfig patterns
// it never frees; they live to the end of the process. The leak checker of the
// sanitizer build is told so here (the hook is unused in other builds).

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libpango-1.0.so\n"
         "leak:libpangoft2-1.0.so\n"
         "leak:libpangocairo-1.0.so\n"
         "leak:libfontconfig.so\n";
}
