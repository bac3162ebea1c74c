/*
 * Counts watched adverts towards a reward, and lists the offers of a group. A rewarded advert
 * raises the shown count at once; after a short delay in real time GrantAndStore pays out what is
 * due and stores the rest. The group widget is subscribed while it is enabled and sets its list
 * anew on each notice.
 */
#include "ui/shop/ui_rewarded_ad.h"

#include "economy/shops/user_rewards.h"
#include "engine/tween/tweens.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {
namespace {

constexpr float kGrantDelaySeconds = 0.5f;

// Gives the count that is left.
int GrantAndStore(const RewardedAdConfig& offer, int count) {
  // One call grants at most one bundle and carries the surplus over: with a watchRequire of 3, a
  // count of 2 is just stored, and a count of 4 grants and leaves 1.
  if (count >= offer.watchRequire) {
    count -= offer.watchRequire;
    RewardConsumer::ConsumeReward(*offer.reward, 1);
  }
  UserRewards::Ins().UpdateWatchAdCount(offer.id, count);
  return count;
}

}  // namespace

void UIRewardedAd::SetData(const std::shared_ptr<RewardedAdData>& data) {
  rewardedAdData = data;
  const RewardedAdConfig& offer = *data->Detail();
  if (icon) icon->sprite = offer.icon;
  if (nameLabel) nameLabel->SetText(offer.name);
  if (disPlayNameLabel) disPlayNameLabel->SetTerm(offer.displayName);
  if (watchRequireLabel) watchRequireLabel->SetText(std::to_string(offer.watchRequire));
  if (rewards) rewards->SetData(offer.reward);
  ShowCount(data->WatchAdCount());
}

void UIRewardedAd::ShowCount(int count) const {
  if (watchAdCountLabel) watchAdCountLabel->SetText(std::to_string(count));
}

void UIRewardedAd::OnEnabled() {
  if (!uIRewardAdsButton) return;
  // OnDisabled clears these again, so a widget that is switched off and on does not count an
  // advert twice.
  uIRewardAdsButton->CanceledEvent().Add(this, &UIRewardedAd::OnAdsCanceled);
  uIRewardAdsButton->RewardedEvent().Add(this, &UIRewardedAd::OnAdsRewarded);
}

void UIRewardedAd::OnDisabled() {
  if (!uIRewardAdsButton) return;
  uIRewardAdsButton->CanceledEvent().Clear();
  uIRewardAdsButton->RewardedEvent().Clear();
}

void UIRewardedAd::OnAdsCanceled() { LogInfo("Ad--- Canceled"); }

void UIRewardedAd::OnAdsRewarded() {
  LogInfo("Ad--- Rewarded");
  // Off until the new count is stored. A second advert before that would start from the same old
  // count, and one of the two would be lost.
  uIRewardAdsButton->GetButton().SetEnabled(false);
  const int count = rewardedAdData->WatchAdCount() + valueWatchAds;
  ShowCount(count);
  // The call has no owner: the advert was watched, whatever becomes of this widget.
  tween::After(nullptr, kGrantDelaySeconds, [self = Ref(this), data = rewardedAdData, count] {
    const int left = GrantAndStore(*data->Detail(), count);
    if (!self) return;
    // The widget may show another offer by now. The grant still goes to the offer whose advert was
    // watched, but its count must not appear on the new one.
    if (self->rewardedAdData == data) self->ShowCount(left);
    self->uIRewardAdsButton->GetButton().SetEnabled(true);
  }).InRealTime();
}

void UIRewardedAdGroup::OnNotify(IObservable&, const Scopes&) {
  container.SetList(containerItem ? containerItem.Get() : &GetNode(), UserRewards::Ins().FindByGroup(groupId));
}

void UIRewardedAdGroup::OnEnabled() {
  // Without a group there is no subscription, and so no notice that would fill the list.
  if (groupId != kNoId) UserRewards::Ins().Subscribe(this, {groupId.ToString()});
}

void UIRewardedAdGroup::OnDisabled() {
  if (groupId != kNoId) UserRewards::Ins().Unsubscribe(this);
}

}  // namespace korvel
