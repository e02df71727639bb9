#pragma once
// Values handed from one thread that makes them to others that wait for them by
// key. The maker puts each value once and closes the handover when it ends (also
// when it stops early); a taker waits until its key's value is there, or until the
// handover is closed without it, and takes the value out.
//
//   KeyedHandover<Frames> handover;
//   ... maker:   handover.put("digit", frames); ...; handover.close();
//   ... taker:   std::optional<Frames> frames = handover.take("digit");

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quarn::element {

template <class T>
class KeyedHandover {
 public:
  // Adds the value of `key`, replacing one not taken yet, and wakes the takers.
  void put(std::string key, T value) {
    {
      const std::lock_guard lock(mutex_);
      values_.insert_or_assign(std::move(key), std::move(value));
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
  // without it (or it was taken before).
  std::optional<T> take(std::string_view key) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return closed_ || values_.contains(key); });
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    std::optional<T> value(std::move(found->second));
    values_.erase(found);
    return value;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, T, std::less<>> values_;
  bool closed_ = false;
};

}  // namespace quarn::element
