#pragma once

#include "engine/controls/button.h"
#include "engine/draw/label.h"
#include "monetisation/ads/widgets/ui_reward_ads_button.h"
#include "ui/screens/base_view.h"

namespace brontel {

// What a match has earned, with the offer to double its card fragments.
class UIWinLoseMatch : public BaseView {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnShow() override;
  void OnHide() override { nativeAds->SetActive(false); }

 private:
  // The configured rewards are listed for a win, then for a loss.
  int RewardIndex() const { return isWinner ? 0 : 1; }
  int MatchCardFragments() const;
  void ShowRewards() const;
  void ResetUI() const;
  void SetDoublingOffered(bool offered) const;
  void OnAdsRewarded();
  void OnAdsCanceled();
  Routine DoubleRewardAnim(int cardFragments);
  Task<> HideButtonAnimation();

  Ref<Label> diamondRewardText;
  Ref<Label> trophyEarnedText;
  Ref<Label> cardFragmentRewardText;
  Ref<Button> continueBtn;
  Ref<Node> buttonRect;
  bool isWinner = false;
  Ref<Node> nativeAds;
  Ref<UIRewardAdsButton> rewardAdsButton;
  bool collected = false;

  FIELDS(UIWinLoseMatch, (BaseView), diamondRewardText, trophyEarnedText, cardFragmentRewardText, continueBtn,
         buttonRect, isWinner, nativeAds, rewardAdsButton)
};

}  // namespace brontel
