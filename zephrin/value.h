#pragma once
// The values of the expression engine: texts, floats, whole numbers, truth values,
// tuples and the empty value, with equality and the three printed forms.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarn::zephrin {

// The variant of a Value without its payload, in the order of the variants.
enum class ValueKind { String, Float, Int, Boolean, Tuple, Empty };

// "String", "Float", ...
std::string_view kind_name(ValueKind kind);

// A list of kinds as "[String, Tuple]".
std::string kinds_text(std::span<const ValueKind> kinds);

class Value {
 public:
  using Tuple = std::vector<Value>;
  struct Empty {};
  using Variant = std::variant<std::string, double, std::int64_t, bool, Tuple, Empty>;

  // The empty value.
  Value() : variant_(Empty{}) {}

  static Value from_text(std::string_view text) { return Value(std::string(text)); }
  static Value from_string(std::string text) { return Value(std::move(text)); }
  static Value from_float(double number) { return Value(number); }
  static Value from_int(std::int64_t number) { return Value(number); }
  static Value from_boolean(bool truth) { return Value(truth); }
  static Value from_tuple(Tuple elements) { return Value(std::move(elements)); }
  static Value empty() { return Value(); }

  ValueKind kind() const { return static_cast<ValueKind>(variant_.index()); }
  const Variant& variant() const { return variant_; }

  // The payload when the value is of that variant, otherwise null.
  const std::string* as_string() const { return std::get_if<std::string>(&variant_); }
  const double* as_float() const { return std::get_if<double>(&variant_); }
  const std::int64_t* as_int() const { return std::get_if<std::int64_t>(&variant_); }
  const bool* as_boolean() const { return std::get_if<bool>(&variant_); }
  const Tuple* as_tuple() const { return std::get_if<Tuple>(&variant_); }
  bool is_empty() const { return kind() == ValueKind::Empty; }

  // Same variant and equal payloads; floats compare as IEEE numbers (NaN equals
  // nothing, 0.0 equals -0.0), tuples element by element.
  bool equals(const Value& other) const;

  // "String" quoted without escapes, floats shortest and never in exponent form,
  // tuples as "(1, 2)", Empty as "()".
  std::string display_form() const;
  // The variant name with the payload: String("a\n"), Float(1.0), Tuple([Int(1)]), Empty.
  std::string debug_form() const;
  // A String's text unchanged, every other value in display form.
  std::string text_form() const;

  void append_display_form(std::string& out) const;
  void append_debug_form(std::string& out) const;

 private:
  template <class T>
  explicit Value(T payload) : variant_(std::move(payload)) {}

  Variant variant_;
};

// The debug form of a float alone: 1.0, 0.5, 1e16, 1.5e-7, NaN, inf.
std::string float_debug_form(double number);

}  // namespace quarn::zephrin
