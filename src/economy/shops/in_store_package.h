#pragma once

#include "content/catalogues/iap_package_asset.h"
#include "playerdata/records/data_object.h"

namespace korvel {

class InStorePackageGroup;

// One package on offer in the store.
class InStorePackage : public DataObject<IAPPackage> {
 public:
  InStorePackage() = default;
  explicit InStorePackage(const IAPPackage& package);

  int GroupId() const { return Detail()->groupId; }
  std::shared_ptr<InStorePackageGroup> Group() const;
  float EffectiveValue() const { return Detail()->effectiveValue; }

  bool Active() const { return active; }
  // False if it was active already.
  bool Activate();
  // The stock; -1 is unlimited.
  int Quantity() const { return quantity; }
  bool OutStock() const { return quantity == 0; }
  bool Available() const { return active && !OutStock(); }
  int PurchaseCount() const { return purchaseCount; }
  void UpdateBuy();

  DateTime PromotionEndTime() const { return promotionEndTime; }
  double PromotionLastSeconds() const { return TotalSeconds(promotionEndTime - LocalNow()); }
  bool InPromotion() const { return PromotionLastSeconds() > 0; }
  const std::string& OriginProductId() const { return Detail()->ProductId(); }
  // What is sold right now.
  const std::string& AvailableProductId() const {
    return InPromotion() ? Detail()->promotionProductId : OriginProductId();
  }

  // What a purchase grants; never null.
  std::shared_ptr<korvel::RewardDetail> RewardDetail() const;
  // Draws its bundle and its random items anew.
  void RefreshRewards();

 protected:
  std::shared_ptr<IAPPackage> GetDetail() const override;

 private:
  friend class UserStore;

  SharedList<korvel::RewardDetail> Bundles() const;
  void DrawRewards();
  void UpdateMultiRewards();
  void RandomItemOnActive();

  bool active = false;
  DateTime promotionEndTime;
  int quantity = -1;
  int purchaseCount = 0;
  SharedList<BaseReward> rewards;  // Copies of what was drawn; empty if nothing was.
  mutable std::shared_ptr<korvel::RewardDetail> bundle;

  FIELDS(InStorePackage, (DataObject), active, promotionEndTime, quantity, purchaseCount, rewards)
};

}  // namespace korvel
