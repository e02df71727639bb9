#pragma once
// Errors are values: a fallible operation returns a Result holding either its value
// or an error. The default error is an English message text.

#include <fmt/format.h>

#include <string>
#include <utility>
#include <variant>

namespace quarn {

struct Error {
  std::string message;
  bool operator==(const Error&) const = default;
};

// The failing side of a Result, made by fail(); converts to any Result<T, E>
// whose E can be built from it.
template <class E>
struct Failure {
  E error;
};

inline Failure<Error> fail(std::string message) { return {Error{std::move(message)}}; }

template <class... Args>
Failure<Error> fail(fmt::format_string<Args...> format, Args&&... args) {
  return {Error{fmt::format(format, std::forward<Args>(args)...)}};
}

template <class E>
Failure<E> fail_with(E error) {
  return {std::move(error)};
}

template <class T, class E = Error>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  template <class F>
  Result(Failure<F> failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  const E& error() const& { return std::get<1>(state_); }
  E&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, E> state_;
};

template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  template <class F>
  Result(Failure<F> failure) : error_(std::move(failure.error)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const E& error() const& { return error_; }
  E&& error() && { return std::move(error_); }

 private:
  E error_{};
  bool failed_ = false;
};

using Status = Result<void>;

// The error of a failed result, passed on unchanged to the caller; the Failure
// converts to any Result whose error type can be built from E:
//
//   auto parsed = parse(text);
//   if (!parsed) return forward_error(std::move(parsed));
template <class T, class E>
Failure<E> forward_error(Result<T, E>&& failed) {
  return {std::move(failed).error()};
}
// The error is moved out of the result, never copied.
template <class T, class E>
Failure<E> forward_error(const Result<T, E>& failed) = delete;

}  // namespace quarn
