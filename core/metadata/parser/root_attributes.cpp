/*
 * Reads the root's size and bounds attributes and settles the background colour. Size and bounds
 * are read independently: a fault in one is added to the shared error list with its prefix and
 * does not stop the other. The size is kept as a compiled formula that is checked only at
 * midnight. The bounds formula is evaluated once to an id, and the <rect> with that id becomes the
 * fixed bounds.
 */
#include "core/metadata/parser/root_attributes.h"

#include "base/float_text.h"
#include "base/log.h"
#include "base/white_space.h"
#include "core/metadata/formula/formula_value_reading.h"
#include "core/metadata/parser/log_target.h"
#include "core/svg/bounds.h"

#include <cmath>

namespace quarn::parser_detail {
namespace {

constexpr double smallest_size = 10;
constexpr double largest_size = 100;

void warn_size_out_of_range(double percent) {
  // The range is inclusive and is only warned about here; a size of 150 passes with a warning
  // rather than an error.
  if (percent >= smallest_size && percent <= largest_size) return;
  if (!log::enabled(metadata_parser_log_target, log::Level::warn)) return;
  log::warn(metadata_parser_log_target, "Size {}% at midnight is taken as the nearest of {}% and {}%",
            float_text(percent), float_text(smallest_size), float_text(largest_size));
}

// The size in percent: "90", "90%" or " 90 % " all compile the formula 90.
Result<ValueExpression> read_size(std::string_view written, const Settings& options) {
  std::string_view text = trim_white_space(written);
  // Only one trailing '%' is removed, so "90%%" still ends in '%' when it is compiled.
  if (text.ends_with('%')) text.remove_suffix(1);
  Result<MidnightFormula> size = ValueExpression::compile_with_midnight_value(text, options);
  if (!size.ok()) return forward_error(std::move(size));
  // Only the midnight value is checked; a size that is a number at midnight but something else
  // later passes here.
  const std::optional<double> percent = as_number(size->value);
  if (!percent) {
    return fail("size '{}' must give a number of percent, it gives {}", written, value_kind_text(size->value));
  }
  warn_size_out_of_range(*percent);
  // The expression is returned rather than the midnight number, so the size can still change with
  // the time.
  return std::move(size->expression);
}

// The id the bounds formula gives, evaluated without a time.
Result<std::string> read_bounds_id(std::string_view written, const Settings& options) {
  Result<ValueExpression> bounds = ValueExpression::compile(written, options);
  if (!bounds.ok()) return forward_error(std::move(bounds));
  // Evaluating with no time makes a formula that reads the clock fail; every evaluation error here
  // is reported as following the time.
  const Result<FormulaValue> value = bounds->evaluate(std::nullopt);
  if (!value.ok()) return fail("'{}' must not follow the time", written);
  const std::string* id = value->text_value();
  if (id == nullptr) {
    return fail("'{}' must give the id of a <rect>, it gives {}", written, value_kind_text(*value));
  }
  return *id;
}

Result<svg::BoundsRect> read_bounds(const xml::Document& document, std::string_view written,
                                   const Settings& options) {
  Result<std::string> id = read_bounds_id(written, options);
  if (!id.ok()) return forward_error(std::move(id));
  // A missing or unsuitable <rect> fails with the message of find_bounds_rect, unchanged.
  return svg::find_bounds_rect(document, *id);
}

std::optional<Rgb> read_background(const Settings& options, const Settings& settings) {
  // options holds the merged value, so a user's colour reaches it when the face declares
  // backgroundcolor as a colour; otherwise the user's setting is read directly.
  if (const std::optional<Rgb> color = options.color("backgroundcolor")) return color;
  return settings.color("backgroundcolor");
}

}  // namespace

RootAttributes read_root_attributes(const xml::Document& document, std::optional<xml::Node> root,
                                    const Settings& options, const Settings& settings,
                                    std::vector<std::string>& errors) {
  RootAttributes attributes;
  // Without a root every attribute reads as absent, so size and bounds stay empty while the
  // background is still read.
  const auto attribute = [&](std::string_view name) {
    return root ? root->attribute_value(name) : std::nullopt;
  };
  if (const std::optional<std::string_view> written = attribute("size")) {
    Result<ValueExpression> size = read_size(*written, options);
    if (size.ok()) {
      attributes.size = std::move(size).value();
    } else {
      errors.push_back("size: " + size.error().message);
    }
  }
  attributes.background = read_background(options, settings);
  if (const std::optional<std::string_view> written = attribute("bounds")) {
    const Result<svg::BoundsRect> bounds = read_bounds(document, *written, options);
    if (bounds.ok()) {
      attributes.bounds = *bounds;
    } else {
      errors.push_back("bounds: " + bounds.error().message);
    }
  }
  return attributes;
}

}  // namespace quarn::parser_detail
