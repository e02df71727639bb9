#pragma once
// Forward ranges of node and attribute handles, stepping through the flat storage.

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace quarn::xml {

namespace detail {
struct DocumentData;  // the flat storage (records.h), private to the parser and the handles

// The index past the end of a step: no parent, no next sibling.
inline constexpr std::uint32_t no_index = 0xFFFFFFFF;
}  // namespace detail

// `Step` gives the index that follows a given one, or detail::no_index at the end.
template <class Handle, std::uint32_t (*Step)(const detail::DocumentData&, std::uint32_t)>
class HandleIterator {
 public:
  using value_type = Handle;
  using reference = Handle;
  using pointer = void;
  using difference_type = std::ptrdiff_t;
  using iterator_category = std::forward_iterator_tag;

  HandleIterator() = default;
  HandleIterator(const detail::DocumentData* data, std::uint32_t index)
      : data_(data), index_(index) {}

  Handle operator*() const { return Handle(data_, index_); }
  HandleIterator& operator++() {
    index_ = Step(*data_, index_);
    return *this;
  }
  HandleIterator operator++(int) {
    HandleIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const HandleIterator& other) const { return index_ == other.index_; }

 private:
  const detail::DocumentData* data_ = nullptr;
  std::uint32_t index_ = detail::no_index;
};

template <class Iterator>
class HandleRange {
 public:
  HandleRange(Iterator begin, Iterator end) : begin_(begin), end_(end) {}
  Iterator begin() const { return begin_; }
  Iterator end() const { return end_; }
  bool empty() const { return begin_ == end_; }

 private:
  Iterator begin_;
  Iterator end_;
};

namespace detail {

inline std::uint32_t next_index(const DocumentData&, std::uint32_t index) { return index + 1; }
std::uint32_t next_sibling_index(const DocumentData& data, std::uint32_t index);
std::uint32_t parent_index(const DocumentData& data, std::uint32_t index);

}  // namespace detail
}  // namespace quarn::xml
