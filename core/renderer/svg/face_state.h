#pragma once
// The face as the SVG renderer keeps it between frames: its text and metadata, and
// the rule values and size scale of the look now shown; and what a style evaluation
// answers.

#include "core/metadata/clock_element.h"
#include "core/metadata/clock_metadata.h"
#include "core/metadata/fade_duration.h"
#include "core/metadata/formula/rule_values.h"
#include "core/renderer/svg/layers.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quarn {

struct FaceState {
  std::string face_text;   // cropped to the bounds at set-up; never changes
  ClockMetadata metadata;  // elements, style rules, size formula, bounds, background
  // One value per style rule, of the look now shown: none before the first
  // evaluation and after a resize.
  std::optional<RuleValues> last_values;
  float last_scale = 0;  // the size scale of the look now shown
};

struct StyleChange {
  struct Unchanged {};
  struct Failed {
    std::string message;
  };
  struct Changed {
    std::string style_text;  // the face text recoloured
    LayerTexts layer_texts;  // the style text cut around the elements drawn
    std::vector<ClockElement> elements;  // the elements drawn: those not hidden, in order
    std::optional<FadeDuration> fade;    // how the new look replaces the old
    float scale = 0;                     // the size scale of the new look
  };

  std::variant<Unchanged, Failed, Changed> variant;

  bool unchanged() const { return std::holds_alternative<Unchanged>(variant); }
  // The failure or the new look when the answer is one, otherwise null.
  const Failed* failed() const { return std::get_if<Failed>(&variant); }
  const Changed* changed() const { return std::get_if<Changed>(&variant); }
  Changed* changed() { return std::get_if<Changed>(&variant); }
};

}  // namespace quarn
