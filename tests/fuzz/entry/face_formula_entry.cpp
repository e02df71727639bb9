#include "core/metadata/formula/compile_formula.h"
#include "core/metadata/formula/translate_formula.h"
#include "tests/fuzz/entry/fuzz_entries.h"
#include "tests/fuzz/entry/sample_times.h"

namespace quarn::fuzz {

// Translates the input from the face dialect, compiles it against the default
// options and evaluates it without a time and at the sample times.
void face_formula(std::string_view input) {
  (void)translate_formula(input);
  const auto formula = compile_formula(input, default_settings());
  if (!formula.ok()) return;
  (void)(*formula)->evaluate(std::nullopt);
  for (const ClockTime& time : sample_times) (void)(*formula)->evaluate(time);
  (void)(*formula)->uses_variable("hour");
  (void)(*formula)->uses_variable("second");
}

}  // namespace quarn::fuzz
