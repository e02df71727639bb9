#pragma once
// The value of an evaluated face formula: a number, a truth value, a colour or a text.

#include "core/settings/rgb.h"

#include <string>
#include <utility>
#include <variant>

namespace quarn {

// The variant of a FormulaValue without its payload, in the order of the variants.
enum class FormulaValueKind { Number, Bool, Color, Text };

class FormulaValue {
 public:
  using Variant = std::variant<double, bool, Rgb, std::string>;

  static FormulaValue from_number(double number) { return FormulaValue(number); }
  static FormulaValue from_bool(bool truth) { return FormulaValue(truth); }
  static FormulaValue from_color(Rgb color) { return FormulaValue(color); }
  static FormulaValue from_text(std::string text) { return FormulaValue(std::move(text)); }

  FormulaValueKind kind() const { return static_cast<FormulaValueKind>(variant_.index()); }
  const Variant& variant() const { return variant_; }

  // The payload when the value is of that variant, otherwise null.
  const double* number_value() const { return std::get_if<double>(&variant_); }
  const bool* bool_value() const { return std::get_if<bool>(&variant_); }
  const Rgb* color_value() const { return std::get_if<Rgb>(&variant_); }
  const std::string* text_value() const { return std::get_if<std::string>(&variant_); }

  // Same variant and equal payloads; numbers compare as floats, so NaN equals nothing.
  bool operator==(const FormulaValue&) const = default;

 private:
  template <class T>
  explicit FormulaValue(T payload) : variant_(std::move(payload)) {}

  Variant variant_;
};

}  // namespace quarn
