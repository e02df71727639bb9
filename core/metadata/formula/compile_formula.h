#pragma once
// A face formula to its compiled form.

#include "base/result.h"
#include "core/metadata/formula/formula.h"
#include "core/settings/settings.h"

#include <memory>
#include <string_view>

namespace quarn {

// Translates `text` from the face dialect, tokenizes it and builds its operator tree,
// kept with the face options as engine values. Fails with the engine's error as the
// face author reads it.
Result<std::unique_ptr<Formula>> compile_formula(std::string_view text, const Settings& options);

}  // namespace quarn
