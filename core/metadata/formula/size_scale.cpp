/*
 * Evaluates the face's size formula at a time and turns the percentage it gives into a scale
 * factor for the renderer.
 */
#include "core/metadata/formula/size_scale.h"

#include "core/metadata/formula/formula_value_reading.h"

#include <algorithm>
#include <cmath>

namespace quarn {

std::optional<float> size_scale(const ClockMetadata& metadata, ClockTime time) {
  if (!metadata.size) return std::nullopt;
  const auto value = metadata.size->formula().evaluate(time);
  if (!value.ok()) return std::nullopt;
  const std::optional<double> percent = as_number(*value);
  if (!percent || std::isnan(*percent)) return std::nullopt;
  // Clamping before dividing keeps the factor within 0.1..1, so 250 gives 1 and 40 gives 0.4.
  return static_cast<float>(std::clamp(*percent, 10.0, 100.0)) / 100.0F;
}

}  // namespace quarn
