#include "tests/fuzz/entry/fuzz_entries.h"
#include "zephrin/compile.h"
#include "zephrin/eval_context.h"

namespace quarn::fuzz {

// Compiles the input as engine text and evaluates it without variables.
void engine(std::string_view input) {
  const auto tree = zephrin::compile(input);
  if (!tree.ok()) {
    (void)tree.error().message();
    return;
  }
  const auto value = tree->eval(zephrin::EmptyContext());
  if (value.ok()) {
    (void)value->debug_form();
    (void)value->display_form();
  } else {
    (void)value.error().message();
  }
}

}  // namespace quarn::fuzz
