/*
 * Declares the rewarded interstitial displayer, whose private handlers follow an advert from load
 * to dismissal.
 */
#pragma once

#include "monetisation/ads/ads_displayer.h"

namespace korvel::ads {

class AdmobRewardInter : public AutoHideDisplayer {
 public:
  AdmobRewardInter(AdsNetwork& network, DisplayConfig display)
      : AutoHideDisplayer(AdsType::RWD_INTER, network, std::move(display)) {}

  void Init() override;
  void Load() override;
  void Show() override;

 private:
  void OnLoaded();
  void OnFailedToLoad();
  void OnPresented();
  void OnFailedToPresent();
  void OnRewarded() { isRewarded = true; }
  void OnDismissed();

  // Belongs to one showing: OnPresented clears it, OnRewarded sets it and OnDismissed reads it.
  bool isRewarded = false;
};

}  // namespace korvel::ads
