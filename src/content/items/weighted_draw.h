#pragma once

#include <cstdint>

#include "content/base/base_data.h"

namespace korvel {

// Draws one of the records, each with the chance of its `weight`; null if there are none. A draw at the very end of
// the range, like one among weights of 0, gives the lightest.
template <class T>
std::shared_ptr<T> DrawByWeight(SharedList<T> candidates) {
  if (candidates.empty()) return nullptr;
  std::ranges::stable_sort(candidates, {}, &T::weight);
  std::int64_t total = 0;
  for (const auto& candidate : candidates) total += candidate->weight;
  const float drawn = Chance().Float(0, static_cast<float>(total));
  float reached = 0;
  for (const auto& candidate : candidates) {
    reached += static_cast<float>(candidate->weight);
    if (drawn < reached) return candidate;
  }
  return candidates.front();
}

}  // namespace korvel
