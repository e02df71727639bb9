#pragma once
// Reading a formula's value as the kind a face attribute or a style rule needs.

#include "core/metadata/formula/formula_value.h"
#include "core/settings/rgb.h"

#include <optional>
#include <string_view>

namespace quarn {

// A truth value; a text reads as exactly "true" or "false" once trimmed.
std::optional<bool> as_bool(const FormulaValue& value);

// A colour; a text reads as a colour text (#rrggbb).
std::optional<Rgb> as_color(const FormulaValue& value);

// A number (NaN and the infinities included); a text reads as a decimal number.
std::optional<double> as_number(const FormulaValue& value);

// How messages name the kind of a value: "a number", "true or false", "a color" or
// "a text".
std::string_view value_kind_text(const FormulaValue& value);

}  // namespace quarn
