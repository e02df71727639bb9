#pragma once
// The built-in face as the renderer keeps it, for the benchmarks: its metadata read
// against the built-in settings at their defaults (24 hours) and its text cropped to
// its bounds.

#include "base/result.h"
#include "core/metadata/clock_metadata.h"

#include <string>

namespace quarn::bench_support {

struct CroppedFace {
  std::string text;  // cropped to the bounds
  ClockMetadata metadata;
};

Result<CroppedFace> cropped_builtin_face();

}  // namespace quarn::bench_support
