#include "core/metadata/formula/size_scale.h"

#include "core/metadata/formula/decimal_number_text.h"

#include <algorithm>
#include <cmath>

namespace quarn {
namespace {

std::optional<double> percentage(const FormulaValue& value) {
  if (const double* number = value.number_value()) return *number;
  if (const std::string* text = value.text_value()) return parse_decimal_number(*text);
  return std::nullopt;
}

}  // namespace

std::optional<float> size_scale(const ClockMetadata& metadata, ClockTime time) {
  if (!metadata.size) return std::nullopt;
  const auto value = metadata.size->formula().evaluate(time);
  if (!value.ok()) return std::nullopt;
  const std::optional<double> percent = percentage(value.value());
  if (!percent || std::isnan(*percent)) return std::nullopt;
  return static_cast<float>(std::clamp(*percent, 10.0, 100.0)) / 100.0F;
}

}  // namespace quarn
