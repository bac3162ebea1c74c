#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/base/base_data.h"
#include "core/prelude.h"

// What things pay and cost, in diamonds and card fragments.
namespace brontel {

struct RewardConfig {
  struct EndGameRewardConfig : BaseData {
    // For a win, then for a loss.
    std::array<int, 2> Diamonds{};
    int BonusCoefficient = 2;

    FIELDS(EndGameRewardConfig, (BaseData), Diamonds, BonusCoefficient)
  };

  EndGameRewardConfig EndGameRewardConfigs;

  FIELDS(RewardConfig, (), EndGameRewardConfigs)
};

struct UpgradeTroopCostConfig {
  struct CostConfig {
    int Diamonds = 0;
    int Fragments = 0;

    FIELDS(CostConfig, (), Diamonds, Fragments)
  };

  // The first is the price of level 2.
  std::vector<CostConfig> Costs;

  FIELDS(UpgradeTroopCostConfig, (), Costs)
};

// The random card fragments that come with store products.
struct IAPConfig {
  struct IAPData : BaseData {
    std::string ProductId;
    int CardFragments = 0;

    FIELDS(IAPData, (BaseData), ProductId, CardFragments)
  };

  std::vector<IAPData> IAPDataList;

  FIELDS(IAPConfig, (), IAPDataList)
};

}  // namespace brontel
