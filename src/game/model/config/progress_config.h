#pragma once

#include <array>
#include <vector>

#include "content/base/base_data.h"
#include "core/prelude.h"
#include "game/model/config/troop_class.h"

namespace brontel {

// The trophy road. Trophies are the user's Elo.
struct ProgressConfig {
  struct CompleteMilestoneReward : BaseData {
    int Diamonds = 0;
    int CardFragments = 0;

    FIELDS(CompleteMilestoneReward, (BaseData), Diamonds, CardFragments)
  };

  struct TrophySubMilestone {
    int Trophy = 0;
    // Ids of sub-milestone rewards; -1 is an empty slot.
    std::array<int, 2> RewardIds{-1, -1};

    FIELDS(TrophySubMilestone, (), Trophy, RewardIds)
  };

  // Unlocks a troop class.
  struct SubMilestoneReward : BaseData {
    brontel::TroopClass TroopClass = brontel::TroopClass::KNIGHT;

    FIELDS(SubMilestoneReward, (BaseData), TroopClass)
  };

  struct TrophyMilestone {
    // Spaces the sub-milestones evenly, if `IsEqual`.
    void SetSubMilestones();

    int From = 0;
    int To = 0;  // Not included.
    bool IsEqual = true;
    // For a match inside this milestone: a win, then a loss.
    std::array<int, 2> TrophyRewards{};
    std::array<int, 2> CardFragmentRewards{};
    ProgressConfig::CompleteMilestoneReward CompleteMilestoneReward;
    std::vector<TrophySubMilestone> SubMilestones;

    FIELDS(TrophyMilestone, (), From, To, IsEqual, TrophyRewards, CardFragmentRewards, CompleteMilestoneReward,
           SubMilestones)
  };

  // The first milestone that holds the trophies, else the last. Without any, the first throws and the second is -1.
  const TrophyMilestone& GetTrophyMilestoneConfig(int trophies) const;
  int GetTrophyMilestoneConfigIndex(int trophies) const;

  std::vector<TrophyMilestone> TrophyMilestones;
  std::vector<SubMilestoneReward> SubMilestonesRewards;

  FIELDS(ProgressConfig, (), TrophyMilestones, SubMilestonesRewards)
};

}  // namespace brontel
