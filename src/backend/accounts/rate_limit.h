#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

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

 private:
  int times;
  Timestamp::duration period;
  std::mutex mutex;
  // By key, when its shares are whole again. A key whose shares are whole is left out.
  std::map<std::string, Timestamp, std::less<>> wholeAt;
  size_t forgetAt = 1024;
};

}  // namespace backend
