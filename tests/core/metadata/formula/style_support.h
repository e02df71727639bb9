#pragma once
// Style rules and faces for the style tests.

#include "core/metadata/clock_metadata.h"
#include "core/metadata/style_rule.h"
#include "core/settings/settings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::testing {

// `source` compiled against `options`; the test fails when it does not compile.
ValueExpression compiled(std::string_view source, const Settings& options = {});

StyleRule show_rule(std::vector<std::string> ids, std::string_view value,
                    std::optional<FadeDuration> fade = std::nullopt);
StyleRule tint_rule(std::vector<std::string> ids, Rgb from, std::string_view value,
                    std::optional<FadeDuration> fade = std::nullopt);
StyleRule fill_rule(std::vector<std::string> ids, std::string_view value,
                    std::optional<FadeDuration> fade = std::nullopt);

}  // namespace quarn::testing
