#pragma once

#include "content/catalogues/iap_package_asset.h"
#include "playerdata/records/group_object.h"
#include "playerdata/time/synchronizable_time.h"

namespace korvel {

// One group of the store's offers.
class InStorePackageGroup : public GroupObject<IAPPackageGroup> {
 public:
  InStorePackageGroup() = default;
  explicit InStorePackageGroup(const IAPPackageGroup& detail) : GroupObject(detail), refreshTime(detail.id) {}

  std::string ToString() const { return Detail() ? Detail()->name : ""; }
  bool Refreshable() const { return Detail()->refreshConfig.enabled; }
  // Until it is due to be drawn anew.
  double LastSeconds() const { return refreshTime.DiffSeconds(); }
  static bool UnifyProductId();

  // The package's bundles in the layer of the last draw, or else its own.
  SharedList<RewardDetail> GetRewards(const IAPPackage& package) const;
  void UpdateLayer();

 protected:
  std::shared_ptr<IAPPackageGroup> GetDetail() const override;

 private:
  friend class UserStore;

  int layerId = kNoId;
  SynchronizableTime refreshTime;

  FIELDS(InStorePackageGroup, (GroupObject), layerId, refreshTime)
};

}  // namespace korvel
