/*
 * Keeps a count of watched adverts for each offer, with the offers grouped as in the catalogue.
 * The outer record owns a single save object, and loading, lookup by group and counter changes all
 * pass through it. The save object makes the offer and group records, which carry their own state
 * and look up their catalogue entry by id when it is needed.
 */
#pragma once

#include "content/catalogues/rewarded_ad_asset.h"
#include "economy/common/catalogue_records.h"
#include "economy/common/cloud_record.h"
#include "playerdata/records/base_data_group.h"
#include "playerdata/records/data_object.h"
#include "playerdata/records/group_object.h"
#include "playerdata/time/synchronizable_time.h"

namespace korvel {

// The adverts watched toward the next reward of one offer.
class RewardedAdData : public DataObject<RewardedAdConfig> {
 public:
  using DataObject::DataObject;

  int WatchAdCount() const { return watchAdCount; }
  void UpdateWatchAdCount(int count) { watchAdCount = count; }

 protected:
  std::shared_ptr<RewardedAdConfig> GetDetail() const override;

 private:
  int watchAdCount = 0;

  FIELDS(RewardedAdData, (DataObject), watchAdCount)
};

class RewardedAdDataGroup : public GroupObject<RewardedAdGroup> {
 public:
  RewardedAdDataGroup() = default;
  // The timer is built with the group's id, the same id by which the group finds its catalogue
  // entry.
  explicit RewardedAdDataGroup(const RewardedAdGroup& detail) : GroupObject(detail), refreshTime(detail.id) {}

  // Gives an empty name when the group has no detail. Refreshable() reads the detail directly, so
  // call it only for a group that has one.
  std::string ToString() const { return Detail() ? Detail()->name : ""; }
  bool Refreshable() const { return Detail()->refreshConfig.enabled; }
  double LastSeconds() const { return refreshTime.DiffSeconds(); }
  static bool UnifyProductId();

 protected:
  std::shared_ptr<RewardedAdGroup> GetDetail() const override;

 private:
  SynchronizableTime refreshTime;

  FIELDS(RewardedAdDataGroup, (GroupObject), refreshTime)
};

class RewardedAdSaveData
    : public CatalogueRecords<BaseDataGroup<RewardedAdData, RewardedAdConfig, RewardedAdDataGroup, RewardedAdGroup>,
                              RewardedAdAsset, RewardedAdConfig, RewardedAdGroup> {
 protected:
  std::shared_ptr<RewardedAdData> CreateNew(const RewardedAdConfig& offer) override;
  std::shared_ptr<RewardedAdDataGroup> CreateNewGroup(const RewardedAdGroup& groupDetail) override;

  FIELDS(RewardedAdSaveData, (CatalogueRecords))
};

// The counters of the offers that are paid by watching adverts, kept on the device.
class UserRewards : public CloudRecord {
 public:
  static UserRewards& Ins() { return LocalData::Get<UserRewards>(); }

  // Throws for a group that does not exist.
  SharedList<RewardedAdData> FindByGroup(int groupId) { return rewardedAd.FindByGroup(groupId); }
  // Saves at once.
  void UpdateWatchAdCount(int offerId, int count);

  void OnLoad() override { rewardedAd.OnLoad(); }
  // Both document hooks are empty, so a sync neither overwrites these counters nor sends them.
  void OnRemoteDataSync(UserDocument&) override {}
  void OnRemoteDataCreated(UserDocument&) override {}

 private:
  RewardedAdSaveData rewardedAd;

  FIELDS(UserRewards, (CloudRecord), rewardedAd)
};

}  // namespace korvel
