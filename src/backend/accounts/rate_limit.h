#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/settings.h"

namespace backend {

// How often each key, such as a client's address or an account, may do something: as many times at once as in a
// period, and then once in each share of the period. Safe to call from many threads.
class RateLimit {
 public:
  // 0 times: any number.
  RateLimit(int times, Timestamp::duration period) : times(times), period(period) {}

  // Spends one of the key's shares. Gives nothing if it had one, and otherwise how long until it has, in whole
  // seconds and at least one.
  std::optional<std::chrono::seconds> Take(std::string_view key, Timestamp now);
  // Gives back a share that Take spent.
  void GiveBack(std::string_view key);

 private:
  int times;
  Timestamp::duration period;
  std::mutex mutex;
  // By key, when its shares are whole again. A key whose shares are whole is left out.
  std::map<std::string, Timestamp, std::less<>> wholeAt;
  size_t forgetAt = 1024;
};

// Shares taken of limits for something that may turn out to cost nothing, given back on every path unless kept.
class TakenShares {
 public:
  TakenShares() = default;
  TakenShares(TakenShares&& other) noexcept : taken(std::exchange(other.taken, {})) {}
  TakenShares& operator=(TakenShares&&) = delete;
  ~TakenShares();

  // As RateLimit::Take; a share that it spends is held here.
  std::optional<std::chrono::seconds> Take(RateLimit& limit, std::string key, Timestamp now);
  // What was taken stays spent.
  void Keep() { taken.clear(); }

 private:
  std::vector<std::pair<RateLimit*, std::string>> taken;
};

}  // namespace backend
