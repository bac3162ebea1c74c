/*
 * Resolves achievements and their groups from the catalogue by id and measures them against the
 * player's stats as they are now, so the record stores no progress of its own.
 */
#include "economy/quests/achievement.h"

#include "playerdata/profile/user_data.h"

namespace korvel {

std::shared_ptr<AchievementDetail> Achievement::GetDetail() const { return AchievementAsset::Ins()->Find(detailId); }

bool Achievement::Satify(const StatRequireDetail& require) {
  return require.Satify(UserData::Stat(require.statId).AsInt());
}

int Achievement::Progress() const { return UserData::Stat(Require().statId).AsInt(); }

void Achievement::SetActive(bool value) {
  // Observers are notified even if the value stays the same.
  active = value;
  Notify();
}

void Achievement::SetClaimed(bool value) {
  claimed = value;
  Notify();
}

std::shared_ptr<AchievementGroupDetail> AchievementGroup::GetDetail() const {
  return AchievementAsset::Ins()->FindGroup(id);
}

}  // namespace korvel
