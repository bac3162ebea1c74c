#pragma once

#include <map>

#include "facades/tracking/ads_value.h"
#include "monetisation/ads/ads_displayer.h"
#include "monetisation/ads/native_ads_data.h"

namespace korvel::ads {

class NativeAdsDisplayer : public AdsDisplayer {
 public:
  NativeAdsDisplayer(AdsNetwork& network, DisplayConfig display)
      : AdsDisplayer(AdsType::NATIVE, network, std::move(display)) {}

  void Init() override;
  void Load() override {}
  // It marks the size of the current request, whichever it is given.
  virtual void Load(NativeAdsType /*size*/) { adsReady[adsData.type] = true; }
  void Show() override { adsReady[adsData.type] = false; }
  void Hide() override { adsReady[adsData.type] = true; }
  virtual bool IsAdsReady(const NativeAdsPlacementName& placementName, NativeAdsType size) const = 0;

  // The request that is being shown or hidden.
  NativeAdsData adsData;

 protected:
  void AddEvents();
  // A key that is no size is ignored.
  virtual void OnAdLoaded(const std::string& key);
  virtual void OnAdLoadedFailed(const std::string& key, const std::string& adPlacement);
  virtual void OnPaidEvent(const AdsValue& /*value*/) {}

  std::map<NativeAdsType, bool> adsReady{{NativeAdsType::SMALL, false}, {NativeAdsType::MEDIUM, false}};
};

}  // namespace korvel::ads
