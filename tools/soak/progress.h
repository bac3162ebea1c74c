#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/data/data_tree.h"
#include "playerdata/rewards/reward_consumer.h"

namespace soak {

// What the player of the current world would be sorry to lose, or could be paid twice for, as a map by name. Null
// before the lobby has opened. Rewards that still wait to be counted in are no part of it: they are never saved.
engine::DataTree ReadProgress();
bool HasPendingRewards();
// Prizes of the wheel paid for and not yet granted; a start grants them.
bool OwesWheelPrizes();

// The same with one count of card fragments in all, as a prize of random cards draws them anew at each start.
engine::DataTree WithFragmentsSummed(engine::DataTree progress);

// Adds up what the rewards of the current world grant while it lives, as a start grants anew, and draws anew, what a
// kill cut short: the wheel's owed prizes, and the purchases paid for with the fragments that the game adds to some.
class GrantsWatch {
 public:
  GrantsWatch();
  GrantsWatch(const GrantsWatch&) = delete;
  GrantsWatch& operator=(const GrantsWatch&) = delete;
  ~GrantsWatch();

  // The progress as it was before them, with one count of card fragments in all.
  engine::DataTree Before(engine::DataTree progress) const;
  bool Any() const { return !currencies.empty() || fragments != 0; }

 private:
  void Add(const korvel::ConsumedRewards& given);

  std::map<std::string, double> currencies;
  std::int64_t fragments = 0;
  korvel::RewardConsumer::RewardConsumedEvent::Token onReward;
  korvel::RewardConsumer::IAPPackageConsumedEvent::Token onPackage;
  korvel::RewardConsumer::ChestConsumeEvent::Token onChest;
  engine::Handler<const std::string&> onPurchase;
};

// A line for each member of `found` that has its value in none of `accepted`.
std::vector<std::string> Differences(const engine::DataTree& found, const std::vector<engine::DataTree>& accepted);
// The same, but the currencies and fragments may each have grown from those of one of `accepted`: a start grants the
// wheel's owed prizes, whose chests and random cards no replay can foresee.
std::vector<std::string> DifferencesBeyondPrizes(const engine::DataTree& found,
                                                 const std::vector<engine::DataTree>& accepted);

}  // namespace soak
