#pragma once

#include <algorithm>
#include <cstdint>

namespace korvel::MathExt {

// Unlike std::clamp it allows crossed bounds: `max` wins.
constexpr int64_t Clamp(int64_t value, int64_t min, int64_t max) { return std::min(std::max(value, min), max); }

}  // namespace korvel::MathExt
