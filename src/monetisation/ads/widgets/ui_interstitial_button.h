#pragma once

#include "content/ads/ads_type.h"
#include "monetisation/ads/widgets/ads_button.h"

namespace korvel {

// Asks for an interstitial. Nothing depends on seeing one, so every click is reported as completed at once.
class UIInterstitialButton : public AdsButton {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  virtual void UpdateAvailabilityAds(bool available) { ShowAvailability(available); }

 protected:
  virtual ads::AdsType Format() const { return ads::AdsType::INTERSTITIAL; }
  void OnButtonClicked() override;
  void OnInterstitialUpdated();

  FIELDS(UIInterstitialButton, (AdsButton))
};

// Plays a rewarded interstitial, and reports whether its reward was earned.
class UIRewardInterstitialButton : public UIInterstitialButton {
 private:
  ads::AdsType Format() const override { return ads::AdsType::RWD_INTER; }
  void OnButtonClicked() override;

  FIELDS(UIRewardInterstitialButton, (UIInterstitialButton))
};

}  // namespace korvel
