/*
 * Spaces the marks inside a milestone and finds the milestone for a trophy count.
 */
#include "game/model/config/progress_config.h"

namespace brontel {

void ProgressConfig::TrophyMilestone::SetSubMilestones() {
  if (!IsEqual) return;
  // The division drops the remainder, which widens the last gap: from 0 to 100 with two marks,
  // they land on 33 and 66.
  const int step = (To - From) / static_cast<int>(SubMilestones.size() + 1);
  int trophy = From;
  for (TrophySubMilestone& mark : SubMilestones) mark.Trophy = trophy += step;
}

const ProgressConfig::TrophyMilestone& ProgressConfig::GetTrophyMilestoneConfig(int trophies) const {
  return TrophyMilestones.at(GetTrophyMilestoneConfigIndex(trophies));
}

int ProgressConfig::GetTrophyMilestoneConfigIndex(int trophies) const {
  const auto found = std::ranges::find_if(TrophyMilestones, [trophies](const TrophyMilestone& milestone) {
    return milestone.From <= trophies && trophies < milestone.To;
  });
  // Trophies below the first milestone also end up at the last. An empty list gives min(0, -1).
  return static_cast<int>(std::min(found - TrophyMilestones.begin(), std::ssize(TrophyMilestones) - 1));
}

}  // namespace brontel
