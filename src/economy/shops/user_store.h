#pragma once

#include "economy/common/catalogue_records.h"
#include "economy/common/cloud_record.h"
#include "economy/shops/in_store_package.h"
#include "economy/shops/in_store_package_group.h"
#include "playerdata/remote/remotable_user_data_group.h"

namespace korvel {

// The offers of the store that sells for money. It notifies the scopes of a package's id and of a group's, and
// RefreshScope(groupId) when a group has been drawn anew.
class UserStore : public CatalogueRecords<remotedata::RemotableUserDataGroup<UserDocument, InStorePackage, IAPPackage,
                                                                             InStorePackageGroup, IAPPackageGroup>,
                                          IAPPackageAsset, IAPPackage, IAPPackageGroup> {
 public:
  static UserStore& Ins() { return LocalData::Get<UserStore>(); }

  int TotalBuy() const { return totalBuy; }
  // These two throw for a group that has no record, as one that refreshes has none before the first login.
  SharedList<InStorePackage> FindActiveInGroup(int groupId);
  bool HaveFreePackage(int groupId);

  std::shared_ptr<InStorePackage> FindAndActive(int packageId);
  // Counts a purchase whose rewards have been granted, and saves.
  void UpdateBuyPackage(std::shared_ptr<InStorePackage> offer);
  // The store reports a purchase again if it never heard of the grant. These two know the latest ones by their ids.
  void MarkGranted(std::string transactionId);
  bool WasGranted(const std::string& transactionId) const;

  void UpdateLogin();
  void UpdateNewDayLogin();
  // Writes the groups that the document should have and lacks.
  void CorrectSyncStores();

  void OnLoad() override;
  void OnRemoteDataSync(UserDocument& document) override;
  void OnRemoteDataCreated(UserDocument& document) override;

  Event<InStorePackageGroup&> onGroupUpdated;  // It has a new deadline.
  Event<InStorePackageGroup&> onGroupRefreshed;
  Event<InStorePackage&> onPackageUpdated;
  Event<InStorePackage&> onPackageActive;

 protected:
  bool AutoCreateNewGroup(const IAPPackageGroup& groupDetail) const override {
    return !groupDetail.refreshConfig.enabled;
  }
  std::shared_ptr<InStorePackage> CreateNew(const IAPPackage& package) override;
  std::shared_ptr<InStorePackageGroup> CreateNewGroup(const IAPPackageGroup& groupDetail) override;

 private:
  void AddMissingOffers(const IAPPackageGroup& groupDetail);
  Task<> RefreshGroupAsync(std::shared_ptr<InStorePackageGroup> group);
  void RefreshGroup(InStorePackageGroup& group);
  Task<> UpdateRefreshTimeAndNotify(std::shared_ptr<InStorePackageGroup> group);
  void DirtyAndNotifyRefreshGroup(InStorePackageGroup& group);

  std::shared_ptr<remotedata::RemoteStore> Mirror(UserDocument& document, const InStorePackageGroup& group);
  void MergeGroup(InStorePackageGroup& group, remotedata::RemoteStore& record);
  void CreateRemoteStore(const InStorePackageGroup& group);
  void OnGroupRefreshed(const InStorePackageGroup& group) { CreateRemoteStore(group); }
  void OnGroupUpdated(const InStorePackageGroup& group) const;
  void OnPackageUpdated(const InStorePackage& offer) const;

  int totalBuy = 0;
  std::vector<std::string> grantedTransactions;

  FIELDS(UserStore, (CatalogueRecords), totalBuy, grantedTransactions)
};

}  // namespace korvel
