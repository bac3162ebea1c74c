/*
 * Declares the app-open displayer, which leaves loading to the Java side and keeps its state
 * through private handlers for bridge events.
 */
#pragma once

#include "monetisation/ads/ads_displayer.h"

namespace korvel::ads {

class AdmobAppOpenAd : public AdsDisplayer {
 public:
  AdmobAppOpenAd(AdsNetwork& network, DisplayConfig display)
      : AdsDisplayer(AdsType::APP_OPEN, network, std::move(display)) {}

  void Init() override;
  // The Java class loads by itself.
  void Load() override {}
  void Show() override;
  // Does nothing: the end of a showing is reported by the bridge's OnAdClosed event.
  void Hide() override {}

 private:
  void OnAdLoaded();
  void OnAdLoadedFailed(const std::string& adUnitId);
  void OnAdShowed();
};

}  // namespace korvel::ads
