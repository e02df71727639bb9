#pragma once
// Values handed from threads that make them to others that wait for them by key.
// The makers put each value once and close the handover when they end (also when
// they stop early); a taker waits until its key's value is there, or until the
// handover is closed without it, and takes the value out. A maker may keep only a
// few values ahead of the takers by waiting until enough have been taken; a taker
// that wants no more abandons the handover, which releases what is left and lets
// such makers go on (and end).
//
//   KeyedHandover<Frames> handover;
//   ... maker:   handover.put("digit", frames); ...; handover.close();
//   ... taker:   std::optional<Frames> frames = handover.take("digit");
//
// What the handover holds and how many makers wait can be read at one instant, and
// waited for: a test sees by that when the makers have come to rest.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace quarn::element {

template <class T>
class KeyedHandover {
 public:
  // The handover at one instant.
  struct State {
    std::size_t held = 0;            // values put and not taken yet
    std::size_t taken = 0;           // values taken in all
    std::size_t blocked_makers = 0;  // makers in wait_until_taken that may not go on yet
    bool closed = false;
  };

  // Adds the value of `key`, replacing one not taken yet, and wakes the takers; after
  // abandon() the value is released instead and the answer is false.
  bool put(std::string key, T value) {
    {
      const std::lock_guard lock(mutex_);
      if (abandoned_) return false;
      values_.insert_or_assign(std::move(key), std::move(value));
    }
    changed_.notify_all();
    return true;
  }

  // Waits until `count` values have been taken in all; false when the handover was
  // closed or abandoned first.
  bool wait_until_taken(std::size_t count) {
    std::unique_lock lock(mutex_);
    if (!released(count)) {
      const auto waiting = waits_.insert(count);
      changed_.notify_all();  // for those watching the state
      changed_.wait(lock, [&] { return released(count); });
      waits_.erase(waiting);
    }
    return taken_ >= count && !closed_ && !abandoned_;
  }

  // The takers want no more: the values not taken are released, and so is every
  // value put from now on; makers waiting for values to be taken go on.
  void abandon() {
    std::map<std::string, T, std::less<>> left;
    {
      const std::lock_guard lock(mutex_);
      abandoned_ = true;
      left.swap(values_);
    }
    changed_.notify_all();
  }

  // No value comes after this; takers waiting for a key that is not there end.
  void close() {
    {
      const std::lock_guard lock(mutex_);
      closed_ = true;
    }
    changed_.notify_all();
  }

  // Waits for the value of `key` and takes it out; none when the handover is closed
  // or abandoned without it (or it was taken before).
  std::optional<T> take(std::string_view key) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return closed_ || abandoned_ || values_.contains(key); });
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    std::optional<T> value(std::move(found->second));
    values_.erase(found);
    ++taken_;
    lock.unlock();
    changed_.notify_all();
    return value;
  }

  // Waits until `reached(state)` holds, at most `timeout`; the state then, or when
  // the time ran out.
  template <class Reached>
  State wait_for_state(Reached reached, std::chrono::nanoseconds timeout) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [&] { return reached(state()); });
    return state();
  }

 private:
  // Whether a maker waiting until `count` values are taken may go on.
  bool released(std::size_t count) const { return closed_ || abandoned_ || taken_ >= count; }

  State state() const {
    const auto blocked = closed_ || abandoned_ ? waits_.end() : waits_.upper_bound(taken_);
    return {values_.size(), taken_, static_cast<std::size_t>(std::distance(blocked, waits_.end())), closed_};
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, T, std::less<>> values_;
  std::size_t taken_ = 0;
  std::multiset<std::size_t> waits_;  // the counts the waiting makers wait for
  bool closed_ = false;
  bool abandoned_ = false;
};

}  // namespace quarn::element
