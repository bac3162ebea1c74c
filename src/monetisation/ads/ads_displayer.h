#pragma once

#include <string>
#include <vector>

#include "content/ads/ads_platform_config.h"

namespace korvel::ads {

class AdsNetwork;

// One network's ad unit, or its main and backup units, for one format. Every rewarded showing ends in exactly one
// `onAdsHide`, and every full-screen showing in exactly one Ads::UpdateShowAdsComplete.
class AdsDisplayer : public Object {
 public:
  using AdsDisplayerEvent = Event<>;
  using AdsDisplayerEventError = Event<int, const std::string&>;

  AdsDisplayer(AdsType type, AdsNetwork& network, DisplayConfig display)
      : type(type), network(network), config(std::move(display)) {}

  // On the screen, in pixels.
  virtual Vec2 Size() const { return {}; }
  virtual bool AdsAvailable() const { return isAdReady; }
  virtual void Init() = 0;
  virtual void Load() = 0;
  // Does nothing without a loaded advert.
  virtual void Show() = 0;
  virtual void Hide() = 0;

  AdsNetworkID NetworkID() const;
  std::string NetworkName() const;
  const std::string& Placement() const { return config.placement; }
  const std::string& Placement2nd() const { return config.placement2nd; }
  std::vector<std::string> Placements() const;
  std::vector<std::string> Placement2nds() const;

  const AdsType type;
  AdsNetwork& network;
  const DisplayConfig config;
  // Of app-open and native displayers: this is the one that the controller uses.
  bool enabled = false;

  AdsDisplayerEvent onAdsClicked;
  AdsDisplayerEvent onAdsLoaded;
  AdsDisplayerEvent onAdsShow;
  AdsDisplayerEvent onAdsShowFailed;
  AdsDisplayerEvent onAdsShowCompleted;
  AdsDisplayerEvent onAdsCancel;
  AdsDisplayerEvent onAdsHide;
  AdsDisplayerEventError onAdsLoadFailed;

 protected:
  bool isAdReady = false;
};

// For full-screen adverts, which the player closes.
class AutoHideDisplayer : public AdsDisplayer {
 public:
  using AdsDisplayer::AdsDisplayer;

  void Hide() override {}
};

}  // namespace korvel::ads
