/*
 * Converts a formula value to the kind a caller needs. Each reader takes a value that is already
 * of that kind as it is, and otherwise tries to parse a text. Any other kind gives nothing, so a
 * number is never read as a truth value or a colour.
 */
#include "core/metadata/formula/formula_value_reading.h"

#include "base/white_space.h"
#include "core/metadata/formula/decimal_number_text.h"
#include "core/settings/color_text.h"

namespace quarn {

std::optional<bool> as_bool(const FormulaValue& value) {
  if (const bool* truth = value.bool_value()) return *truth;
  if (const std::string* text = value.text_value()) {
    const std::string_view trimmed = trim_white_space(*text);
    // Only the exact lower-case words count once trimmed, so "True" or "1" gives nothing.
    if (trimmed == "true") return true;
    if (trimmed == "false") return false;
  }
  return std::nullopt;
}

std::optional<Rgb> as_color(const FormulaValue& value) {
  if (const Rgb* color = value.color_value()) return *color;
  // parse_color's result is returned as it is, so a text that does not parse gives nothing.
  if (const std::string* text = value.text_value()) return parse_color(*text);
  return std::nullopt;
}

std::optional<double> as_number(const FormulaValue& value) {
  if (const double* number = value.number_value()) return *number;
  // A text such as " -2.5 " reads as -2.5, because parse_decimal_number trims it and takes the
  // sign.
  if (const std::string* text = value.text_value()) return parse_decimal_number(*text);
  return std::nullopt;
}

std::string_view value_kind_text(const FormulaValue& value) {
  switch (value.kind()) {
    case FormulaValueKind::Number: return "a number";
    case FormulaValueKind::Bool: return "true or false";
    case FormulaValueKind::Color: return "a color";
    case FormulaValueKind::Text: return "a text";
  }
  // Reached only for a kind outside the four enumerators; it gives the wording for a text.
  return "a text";
}

}  // namespace quarn
