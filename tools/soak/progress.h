#pragma once

#include <string>
#include <vector>

#include "engine/data/data_tree.h"

namespace soak {

// What the player of the current world would be sorry to lose, or could be paid twice for, as a map by name. Null
// before the lobby has opened. Rewards that still wait to be counted in are no part of it: they are never saved.
engine::DataTree ReadProgress();
bool HasPendingRewards();
// Prizes of the wheel paid for and not yet granted; a start grants them.
bool OwesWheelPrizes();

// A line for each member of `found` that has its value in none of `accepted`.
std::vector<std::string> Differences(const engine::DataTree& found, const std::vector<engine::DataTree>& accepted);
// The same, but the currencies and fragments may each have grown from those of one of `accepted`: a start grants the
// wheel's owed prizes, whose chests and random cards no replay can foresee.
std::vector<std::string> DifferencesBeyondPrizes(const engine::DataTree& found,
                                                 const std::vector<engine::DataTree>& accepted);

}  // namespace soak
