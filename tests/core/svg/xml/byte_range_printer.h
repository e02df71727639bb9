#pragma once
// Shows byte ranges as [start, end) in test failures.

#include <ostream>

#include "core/svg/xml/byte_range.h"

namespace quarn::xml {

inline void PrintTo(const ByteRange& range, std::ostream* out) {
  *out << "[" << range.start << ", " << range.end << ")";
}

}  // namespace quarn::xml
