#pragma once

#include <cstdint>

#include "game/model/config/troops_config.h"

namespace brontel {

// The price of a troop's next level, beside the fragments that the user has for it.
struct UpgradeOffer {
  // At the highest level it names the last price.
  static UpgradeOffer For(TroopClass troopClass, int level);

  bool IsAffordable(double diamondBalance) const {
    return hasNextLevel && diamondBalance >= diamonds && fragmentsOwned >= fragments;
  }

  bool hasNextLevel = false;
  int diamonds = -1;
  int fragments = -1;
  std::int64_t fragmentsOwned = 0;
};

// A stat as the upgrade popup shows it. It is rounded at every level, which the battle does not do.
struct ShownStat {
  static ShownStat At(int level, float base, float growthRate);

  int value = 0;
  int gain = 0;
};

}  // namespace brontel
