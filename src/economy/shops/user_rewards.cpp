/*
 * Finds the catalogue entry behind each advert record by its id, builds new records from catalogue
 * entries, and stores the counters.
 */
#include "economy/shops/user_rewards.h"

#include "content/config/global_config.h"

namespace korvel {

std::shared_ptr<RewardedAdConfig> RewardedAdData::GetDetail() const { return RewardedAdAsset::Ins()->Find(detailId); }

std::shared_ptr<RewardedAdGroup> RewardedAdDataGroup::GetDetail() const {
  return RewardedAdAsset::Ins()->FindGroup(id);
}

bool RewardedAdDataGroup::UnifyProductId() { return GlobalConfig::Ins()->unifyProductId; }

std::shared_ptr<RewardedAdData> RewardedAdSaveData::CreateNew(const RewardedAdConfig& offer) {
  return std::make_shared<RewardedAdData>(offer);
}

std::shared_ptr<RewardedAdDataGroup> RewardedAdSaveData::CreateNewGroup(const RewardedAdGroup& groupDetail) {
  return std::make_shared<RewardedAdDataGroup>(groupDetail);
}

// The count replaces the stored one: passing 2 over a stored 1 leaves 2, not 3. An unknown offer
// changes no counter, yet the save still runs.
void UserRewards::UpdateWatchAdCount(int offerId, int count) {
  if (const auto counter = rewardedAd.Find(offerId)) counter->UpdateWatchAdCount(count);
  Save();
}

}  // namespace korvel
