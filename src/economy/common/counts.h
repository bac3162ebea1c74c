#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvel {

// Changes a count that neither goes below 0 nor overflows, and gives the change that it made.
inline int AddToCount(int& count, std::int64_t amount) {
  const std::int64_t before = count;
  count = static_cast<int>(std::clamp<std::int64_t>(before + amount, 0, std::numeric_limits<int>::max()));
  return static_cast<int>(count - before);
}

}  // namespace korvel
