#include "monetisation/ads/native_ads_displayer.h"

#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/bridge_events.h"

namespace korvel::ads {
namespace {

std::optional<NativeAdsType> SizeOf(const std::string& key) {
  for (const NativeAdsType size : EnumValues<NativeAdsType>()) {
    if (key == std::to_string(static_cast<int>(size))) return size;
  }
  return std::nullopt;
}

}  // namespace

void NativeAdsDisplayer::Init() {
  AddEvents();
  for (auto& [size, ready] : adsReady) ready = true;
}

void NativeAdsDisplayer::AddEvents() {
  NativeAdsEvent::OnAdLoaded->Add(this, &NativeAdsDisplayer::OnAdLoaded);
  NativeAdsEvent::OnAdLoadedFailed->Add(this, &NativeAdsDisplayer::OnAdLoadedFailed);
  NativeAdsEvent::onAdsPaidEvent->Add(this, &NativeAdsDisplayer::OnPaidEvent);
}

void NativeAdsDisplayer::OnAdLoaded(const std::string& key) {
  const auto size = SizeOf(key);
  if (!size) return;
  adsReady[*size] = true;
  onAdsLoaded();
}

void NativeAdsDisplayer::OnAdLoadedFailed(const std::string& key, const std::string& adPlacement) {
  const auto size = SizeOf(key);
  if (!size) return;
  adsReady[*size] = false;
  TrackingManager::OnNativeLoadFailed(NetworkName(), adPlacement);
}

}  // namespace korvel::ads
