#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "backend/settings.h"

namespace backend {

// How many accounts each client address may make: as many at once as in a minute, and then one in each share of a
// minute. IPv6 addresses count by their first 64 bits, since one host is commonly given all of those.
class SignUpLimit {
 public:
  // 0: any number.
  explicit SignUpLimit(int perMinute) : perMinute(perMinute) {}

  // Throws a Refusal if the address has used its share. An empty address, a caller inside the game, has none.
  void Take(std::string_view address, Timestamp now);

 private:
  int perMinute;
  std::mutex mutex;
  // By address, when its share is whole again. An address whose share is whole is left out.
  std::map<std::string, Timestamp, std::less<>> wholeAt;
  size_t forgetAt = 1024;
};

}  // namespace backend
