#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace korvel::MathExt {

// Unlike std::clamp it allows crossed bounds: `max` wins.
constexpr int64_t Clamp(int64_t value, int64_t min, int64_t max) { return std::min(std::max(value, min), max); }

// The nearest T, truncated if T is whole; 0 for what is not a number.
template <class T>
T Saturate(double value) {
  using Limits = std::numeric_limits<T>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return value <= static_cast<double>(Limits::lowest()) ? Limits::lowest() : static_cast<T>(value);
}

}  // namespace korvel::MathExt
