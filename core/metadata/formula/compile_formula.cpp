/*
 * Compiles a face formula in three stages, each of which can fail: the face-dialect text is
 * translated into the engine's syntax, tokenized, and built into an operator tree. The tree is
 * kept together with the options, converted once into engine values. Each failure is reworded by
 * formula_error_text.
 */
#include "core/metadata/formula/compile_formula.h"

#include "core/metadata/formula/formula_error_text.h"
#include "core/metadata/formula/option_values.h"
#include "core/metadata/formula/translate_formula.h"
#include "core/metadata/formula/zephrin_formula.h"
#include "zephrin/tokenizer.h"
#include "zephrin/tree.h"

namespace quarn {

Result<std::unique_ptr<Formula>> compile_formula(std::string_view text, const Settings& options) {
  const std::string engine_text = translate_formula(text);
  const auto tokens = zephrin::tokenize(engine_text);
  if (!tokens.ok()) return fail(formula_error_text(tokens.error()));
  auto root = zephrin::build_operator_tree(tokens.value());
  if (!root.ok()) return fail(formula_error_text(root.error()));
  // The ZephrinFormula pointer is converted to the Formula base so that it matches the result
  // type.
  return std::unique_ptr<Formula>(
      std::make_unique<ZephrinFormula>(std::move(root).value(), option_values(options)));
}

}  // namespace quarn
