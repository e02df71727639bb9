#pragma once
// Faces for the style and worker tests: rules and elements built in place.

#include "core/metadata/clock_element.h"
#include "core/metadata/style_rule.h"
#include "core/renderer/svg/face_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::testing {

// `source` compiled without options; the test fails when it does not compile.
ValueExpression compiled(std::string_view source);

StyleRule show_rule(std::vector<std::string> ids, std::string_view value,
                    std::optional<FadeDuration> fade = std::nullopt);
StyleRule fill_rule(std::vector<std::string> ids, std::string_view value,
                    std::optional<FadeDuration> fade = std::nullopt);

// A group turning by a fixed angle.
ClockElement rotating(std::string id);

// An SVG document of 100 x 100 units holding `body`.
std::string svg_document(std::string_view body);

ClockTime at_second(unsigned second);

}  // namespace quarn::testing
