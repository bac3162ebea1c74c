#pragma once

#include <string>
#include <vector>

#include "engine/data/data_tree.h"

namespace soak {

// What the player of the current world would be sorry to lose, or could be paid twice for, as a map by name. Null
// before the lobby has opened. Rewards that still wait to be counted in are no part of it: they are never saved.
engine::DataTree ReadProgress();
bool HasPendingRewards();

// A line for each member of `found` that has its value in none of `accepted`.
std::vector<std::string> Differences(const engine::DataTree& found, const std::vector<engine::DataTree>& accepted);

}  // namespace soak
