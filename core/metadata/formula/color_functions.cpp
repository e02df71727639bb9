/*
 * Evaluates mix, darken and lighten for the engine. The name selects an entry in a fixed table.
 * The argument tuple must hold that entry's number of colour texts followed by a share. The
 * colours are parsed and passed with the share to blend_color, and the result goes back as a
 * colour text. Any mismatch fails with the entry's usage text; an unknown name fails as unbound.
 */
#include "core/metadata/formula/color_functions.h"

#include "core/metadata/formula/color/blend_color.h"
#include "core/settings/color_text.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <optional>

namespace quarn {
namespace {

using zephrin::Value;
using zephrin::EngineError;

struct ColorFunction {
  std::string_view name;
  BlendKind kind;
  // How many colour arguments come before the share; the tuple must hold exactly one more element
  // than this.
  std::size_t colors;
  std::string_view usage;
};

// Looked up by a linear scan that matches the exact name.
constexpr std::array<ColorFunction, 3> color_functions{{
    {"mix", BlendKind::Mix, 2, "mix(color, color, share)"},
    {"darken", BlendKind::Darken, 1, "darken(color, share)"},
    {"lighten", BlendKind::Lighten, 1, "lighten(color, share)"},
}};

const ColorFunction* find_color_function(std::string_view name) {
  for (const ColorFunction& function : color_functions) {
    if (function.name == name) return &function;
  }
  return nullptr;
}

std::optional<double> read_share(const Value& value) {
  // A Float is taken as it is and an Int is converted; any other kind, a text for instance, is no
  // share.
  if (const double* number = value.as_float()) return *number;
  if (const std::int64_t* number = value.as_int()) return static_cast<double>(*number);
  return std::nullopt;
}

// The blended colour, or nothing when the argument does not fit the function.
std::optional<Rgb> blend(const ColorFunction& function, const Value& argument) {
  const Value::Tuple* elements = argument.as_tuple();
  // For example darken needs exactly 2 elements, a colour and the share, while mix needs 3.
  if (elements == nullptr || elements->size() != function.colors + 1) return std::nullopt;
  // Two places are enough because no entry takes more than two colours; only the first
  // function.colors places are filled and passed on.
  std::array<Rgb, 2> colors;
  // The colours are the leading elements, and the share is the last one.
  const std::span<const Value> color_values(elements->data(), function.colors);
  if (!collect_color_arguments(color_values, std::span(colors).first(function.colors))) {
    return std::nullopt;
  }
  const std::optional<double> share = read_share(elements->back());
  if (!share) return std::nullopt;
  return blend_color(function.kind, std::span(colors).first(function.colors), *share);
}

}  // namespace

Result<Value, EngineError> call_color_function(std::string_view identifier,
                                                const Value& argument) {
  const ColorFunction* function = find_color_function(identifier);
  if (function == nullptr) {
    return fail_with(EngineError::UnboundFunction{std::string(identifier)});
  }
  const std::optional<Rgb> color = blend(*function, argument);
  // For example darken with no share fails with "write darken(color, share)".
  if (!color) return fail_with(EngineError::Custom{fmt::format("write {}", function->usage)});
  return Value::from_string(format_color(*color));
}

bool collect_color_arguments(std::span<const Value> values, std::span<Rgb> colors) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string* text = values[i].as_string();
    // A value that is not a String, or a text that does not parse, stops the loop there; the
    // places before it in colors are already written.
    const std::optional<Rgb> color = text ? parse_color(*text) : std::nullopt;
    if (!color) return false;
    colors[i] = *color;
  }
  return true;
}

}  // namespace quarn
