#pragma once

#include <string>

#include "content/ads/ads_config.h"
#include "core/singleton_component.h"

namespace korvel::ads {

// Receives an AppLovin bridge's messages about native adverts. This build has no such bridge.
class NativeAppLovin : public SingletonComponent<NativeAppLovin> {
 public:
  static void Register();

  void Initialize(const NativeAdsConfig& nativeConfig) { config = nativeConfig; }
  void OnFirstFrame() override;

  void OnNativeAdLoaded(const std::string& type);
  void OnNativeLoadedAdFailed(const std::string& typeAndPlacement);
  void OnNativeAdPaid(const std::string& paid);

  NativeAdsConfig config;
  Event<> OnInitialized;

  FIELDS(NativeAppLovin, (SingletonComponent))
};

}  // namespace korvel::ads
