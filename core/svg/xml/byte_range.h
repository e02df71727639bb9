#pragma once
// A stretch of a source text given by byte offsets, the end exclusive.

#include <compare>
#include <cstddef>

namespace quarn::xml {

struct ByteRange {
  std::size_t start = 0;
  std::size_t end = 0;

  std::size_t size() const { return end - start; }
  // Whether `other` lies inside this range (the range itself included).
  bool contains(const ByteRange& other) const { return start <= other.start && other.end <= end; }

  // Ordered by start, then by end.
  auto operator<=>(const ByteRange&) const = default;
};

}  // namespace quarn::xml
