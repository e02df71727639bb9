#include "shell/settings_store/raw_value.h"
#include "shell/settings_store/values_file.h"
#include "tests/fuzz/entry/fuzz_entries.h"

namespace quarn::fuzz {

// Reads the input as a values file; what reads must write back to the same values,
// and every value goes through the readers of texts and numbers.
void values_file(std::string_view input) {
  const auto values = registry::decode_values(input);
  if (!values.ok()) return;
  const std::string written = registry::encode_values(*values);
  const auto again = registry::decode_values(written);
  check(again.ok() && *again == *values, "a values file reads back as written");
  for (const registry::StoredValue& value : *values) {
    const registry::RawValue raw{value.data, value.type};
    (void)registry::text_from_raw_value(raw);
    (void)registry::dword_from_raw_value(raw);
  }
}

}  // namespace quarn::fuzz
