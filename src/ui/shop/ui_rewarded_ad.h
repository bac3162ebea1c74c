#pragma once

#include "content/typed_ids.h"
#include "core/observer.h"
#include "ui/rewards/ui_reward_detail.h"
#include "ui/shop/reward_ads_source.h"

namespace korvel {

class RewardedAdData;

// An offer that grants its bundle after so many rewarded adverts. Its picture and labels are optional.
class UIRewardedAd : public BaseUIData<std::shared_ptr<RewardedAdData>> {
 public:
  void SetData(const std::shared_ptr<RewardedAdData>& data) override;
  virtual void OnAdsCanceled();
  virtual void OnAdsRewarded();

  void OnEnabled() override;
  // Drops every handler that code has added to the advert button's two events.
  void OnDisabled() override;

  Ref<Image> icon;
  Ref<Label> nameLabel;
  Ref<Label> disPlayNameLabel;
  Ref<Label> watchAdCountLabel;
  Ref<Label> watchRequireLabel;
  Ref<UIRewardDetail> rewards;
  Ref<RewardAdsSource> uIRewardAdsButton;
  // What one advert counts for.
  int valueWatchAds = 1;

 private:
  void ShowCount(int count) const;

  std::shared_ptr<RewardedAdData> rewardedAdData;

  FIELDS(UIRewardedAd, (BaseUIData), icon, nameLabel, disPlayNameLabel, watchAdCountLabel, watchRequireLabel, rewards,
         uIRewardAdsButton, valueWatchAds)
};

// The offers of one group.
class UIRewardedAdGroup : public Component, public IObserver {
 public:
  void OnNotify(IObservable& data, const Scopes& scopes) override;
  void OnEnabled() override;
  void OnDisabled() override;

  RewardedAdGroupId groupId;
  // Its own node unless this is set.
  Ref<Node> containerItem;

 private:
  UIListContainer<std::shared_ptr<RewardedAdData>, UIRewardedAd> container;

  FIELDS(UIRewardedAdGroup, (Component), groupId, containerItem, container)
};

}  // namespace korvel
