/*
 * Names value kinds, prints values and compares them. The display form is the plain form. The
 * debug form wraps each payload in its variant name and renders floats through float_debug_form.
 * The text form removes quotes only from a top-level String. The append_ functions write into one
 * shared string, so nested tuples print without a separate string for each element.
 */
#include "zephrin/value.h"

#include "base/float_text.h"
#include "base/quoted.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace quarn::zephrin {
namespace {

// kind_name indexes this by the variant index, so the order must match ValueKind and the Variant
// alternatives.
constexpr std::array<std::string_view, 6> kind_names = {"String", "Float", "Int",
                                                        "Boolean", "Tuple", "Empty"};

// Shortest round-trip exponent form without a plus sign or leading exponent zeros:
// 1e16, 1.5e-7, -2e20.
std::string exponent_form(double number) {
  std::array<char, 64> buffer;
  // With no precision given, to_chars writes the shortest round-trip digits, for example "1.5e-07"
  // or "1e+16".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                    std::chars_format::scientific);
  const std::string_view text(buffer.data(), result.ptr);
  const std::size_t e = text.find('e');
  std::string out(text.substr(0, e + 1));
  std::string_view exponent = text.substr(e + 1);
  // Trace: "1e+16" drops the plus and gives "1e16". "1.5e-07" keeps the minus and strips the zero,
  // giving "1.5e-7".
  if (exponent.front() == '+') {
    exponent.remove_prefix(1);
  } else if (exponent.front() == '-') {
    out += '-';
    exponent.remove_prefix(1);
  }
  while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
  out += exponent;
  return out;
}

template <class Each>
void append_elements(std::string& out, const Value::Tuple& elements, Each each) {
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) out += ", ";
    each(elements[i]);
  }
}

}  // namespace

std::string_view kind_name(ValueKind kind) { return kind_names[static_cast<std::size_t>(kind)]; }

std::string kinds_text(std::span<const ValueKind> kinds) {
  std::string out = "[";
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0) out += ", ";
    out += kind_name(kinds[i]);
  }
  out += ']';
  return out;
}

std::string float_debug_form(double number) {
  // NaN and the infinities skip the range test and use float_text as it is.
  if (!std::isfinite(number)) return float_text(number);
  const double magnitude = std::fabs(number);
  // Nonzero magnitudes at or above 1e16 or below 1e-4 take exponent form, for example 0.00005
  // becomes "5e-5". Zero stays in plain form.
  if (magnitude >= 1e16 || (magnitude > 0 && magnitude < 1e-4)) return exponent_form(number);
  std::string out = float_text(number);
  // When float_text gives no decimal point, ".0" is added, so 2 reads as 2.0 and stays distinct
  // from Int(2).
  if (out.find('.') == std::string::npos) out += ".0";
  return out;
}

bool Value::equals(const Value& other) const {
  // Values of different variants never compare equal, so Int(1) and Float(1.0) differ.
  if (variant_.index() != other.variant_.index()) return false;
  switch (kind()) {
    case ValueKind::String: return *as_string() == *other.as_string();
    case ValueKind::Float: return *as_float() == *other.as_float();
    case ValueKind::Int: return *as_int() == *other.as_int();
    case ValueKind::Boolean: return *as_boolean() == *other.as_boolean();
    case ValueKind::Tuple: {
      const Tuple& mine = *as_tuple();
      const Tuple& theirs = *other.as_tuple();
      if (mine.size() != theirs.size()) return false;
      for (std::size_t i = 0; i < mine.size(); ++i) {
        if (!mine[i].equals(theirs[i])) return false;
      }
      return true;
    }
    case ValueKind::Empty: return true;
  }
  return false;
}

void Value::append_display_form(std::string& out) const {
  switch (kind()) {
    case ValueKind::String:
      // The text is placed between quotes without escaping, so a quote inside it prints as is.
      out += '"';
      out += *as_string();
      out += '"';
      break;
    case ValueKind::Float: out += float_text(*as_float()); break;
    case ValueKind::Int: fmt::format_to(std::back_inserter(out), "{}", *as_int()); break;
    case ValueKind::Boolean: out += *as_boolean() ? "true" : "false"; break;
    case ValueKind::Tuple:
      out += '(';
      append_elements(out, *as_tuple(), [&](const Value& v) { v.append_display_form(out); });
      out += ')';
      break;
    case ValueKind::Empty: out += "()"; break;
  }
}

void Value::append_debug_form(std::string& out) const {
  // Empty is the one kind printed without the parenthesised payload.
  if (is_empty()) {
    out += "Empty";
    return;
  }
  out += kind_name(kind());
  out += '(';
  switch (kind()) {
    case ValueKind::String: append_quoted(out, *as_string()); break;
    case ValueKind::Float: out += float_debug_form(*as_float()); break;
    case ValueKind::Tuple:
      out += '[';
      append_elements(out, *as_tuple(), [&](const Value& v) { v.append_debug_form(out); });
      out += ']';
      break;
    // Int and Boolean reuse the display form inside the parentheses, giving Int(2) and
    // Boolean(true).
    default: append_display_form(out); break;
  }
  out += ')';
}

std::string Value::display_form() const {
  std::string out;
  append_display_form(out);
  return out;
}

std::string Value::debug_form() const {
  std::string out;
  append_debug_form(out);
  return out;
}

std::string Value::text_form() const {
  // Only a top-level String loses its quotes. Strings inside a tuple keep them through the display
  // form.
  if (const std::string* text = as_string()) return *text;
  return display_form();
}

}  // namespace quarn::zephrin
