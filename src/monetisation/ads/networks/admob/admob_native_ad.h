#pragma once

#include "monetisation/ads/native_ads_displayer.h"

namespace korvel::ads {

// The configuration's first units are the small ones, and its second units the medium ones.
class AdmobNativeAd : public NativeAdsDisplayer {
 public:
  using NativeAdsDisplayer::Load;
  using NativeAdsDisplayer::NativeAdsDisplayer;

  void Init() override;
  // The Java class loads by itself.
  void Load(NativeAdsType /*size*/) override {}
  void Show() override;
  void Hide() override;
  bool IsAdsReady(const NativeAdsPlacementName& placementName, NativeAdsType size) const override;

  // Empty when no unit has that name.
  std::string GetPlacementId(const std::string& placementName, NativeAdsType size) const;

 private:
  void OnPaidEvent(const AdsValue& value) override;
  const std::vector<AdsPlacementName>& NamedUnits(NativeAdsType size) const;
  std::vector<std::string> Units(NativeAdsType size) const;
};

}  // namespace korvel::ads
