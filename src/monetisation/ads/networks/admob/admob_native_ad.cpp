/*
 * Shows native adverts in two sizes through the Java class. Init hands over the units for both
 * sizes, IsAdsReady asks the Java side directly, and Show sends the rectangle and colours held in
 * adsData. The units come from one of three sources: the test unit, the plain placement lists, or
 * the named placements, where a name is looked up to find its unit.
 */
#include "monetisation/ads/networks/admob/admob_native_ad.h"

#include <cmath>

#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"
#include "monetisation/ads/networks/admob/native_admob.h"

namespace korvel::ads {
namespace {

constexpr const char* kTestUnit = "ca-app-pub-3940256099942544/2247696110";

// Rounds down below zero too: 10.7 gives 10, and -0.5 gives -1 where a bare cast would give 0.
int Floor(float pixels) { return static_cast<int>(std::floor(pixels)); }

std::string HexOf(const Color& color) {
  // Clamping keeps each channel within two hex digits. A colour of (1, 0.5, 0) becomes 255, 128, 0
  // and so "#FF8000".
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

void AdmobNativeAd::Init() {
  if (!enabled) return;
  NativeAdsDisplayer::Init();
  NativeAdmob::Call("InitNativeAds", {Units(NativeAdsType::SMALL), Units(NativeAdsType::MEDIUM)});
}

// Must return a reference to the stored list: GetPlacementId calls this twice and compares an
// iterator from one call with the end from the other.
const std::vector<AdsPlacementName>& AdmobNativeAd::NamedUnits(NativeAdsType size) const {
  return size == NativeAdsType::SMALL ? config.placementNames : config.placementName2nds;
}

std::vector<std::string> AdmobNativeAd::Units(NativeAdsType size) const {
  if (Ads::Config().simulateAdsTest) return {kTestUnit};
  if (!config.useAdsPlacementName) return size == NativeAdsType::SMALL ? Placements() : Placement2nds();
  std::vector<std::string> units;
  for (const AdsPlacementName& named : NamedUnits(size)) units.push_back(named.placement);
  return units;
}

std::string AdmobNativeAd::GetPlacementId(const std::string& placementName, NativeAdsType size) const {
  if (Ads::Config().simulateAdsTest) return kTestUnit;
  // Without named placements the id is empty, and the Java calls then carry only the size to tell
  // adverts apart.
  if (!config.useAdsPlacementName) return "";
  const auto named = std::ranges::find(NamedUnits(size), placementName, &AdsPlacementName::name);
  return named == NamedUnits(size).end() ? "" : named->placement;
}

bool AdmobNativeAd::IsAdsReady(const NativeAdsPlacementName& placementName, NativeAdsType size) const {
  return NativeAdmob::Call<bool>("IsNativeAdsReady", {GetPlacementId(placementName, size), static_cast<int>(size)});
}

void AdmobNativeAd::Show() {
  TrackingManager::OnNativeShow();
  const AdsRect& rect = adsData.rect;
  NativeAdmob::Call(
      "ShowNativeAds",
      {GetPlacementId(adsData.placementName, adsData.type), static_cast<int>(adsData.type), Floor(rect.top),
       Floor(rect.left), Floor(rect.width), Floor(rect.height), HexOf(adsData.textColor), HexOf(adsData.actionColor)});
}

void AdmobNativeAd::Hide() {
  adsReady[adsData.type] = false;
  NativeAdmob::Call("HideNativeAds", {static_cast<int>(adsData.type)});
}

void AdmobNativeAd::OnPaidEvent(const AdsValue& value) { TrackingManager::OnAdmobAdRevenue(value); }

}  // namespace korvel::ads
