#pragma once
// A rule that changes the look of some of the drawing's elements with its formula:
// shows or hides them, tints them or fills them with one colour.

#include "core/metadata/fade_duration.h"
#include "core/metadata/formula/value_expression.h"
#include "core/settings/rgb.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quarn {

struct StyleRuleKind {
  struct Show {  // the value is true or false: the parts are shown or hidden
    bool operator==(const Show&) const = default;
  };
  struct Tint {  // the value is the colour the parts get instead of `from`
    Rgb from;    // the colour the parts are drawn in
    bool operator==(const Tint&) const = default;
  };
  struct Fill {  // the value is the colour that replaces theirs
    bool operator==(const Fill&) const = default;
  };

  std::variant<Show, Tint, Fill> variant;

  bool is_show() const { return std::holds_alternative<Show>(variant); }
  bool is_fill() const { return std::holds_alternative<Fill>(variant); }
  // The tint when the rule is one, otherwise null.
  const Tint* tint() const { return std::get_if<Tint>(&variant); }

  bool operator==(const StyleRuleKind&) const = default;
};

struct StyleRule {
  std::vector<std::string> ids;  // the drawing's elements the rule applies to, at least one
  ValueExpression value;
  std::optional<FadeDuration> fade;  // the crossfade used when the value changes
  StyleRuleKind kind;
};

}  // namespace quarn
