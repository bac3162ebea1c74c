/*
 * Lays a native advert over the content rectangle and lets one slot at a time hold each size. A
 * slot tries on its first frame and on later enabling; if no advert is ready, it waits for an
 * update that brings one. The holders map is shared by the slots and decides whose advert
 * ReleaseAdvert may hide.
 */
#include "monetisation/ads/widgets/ui_native_ads.h"

#include "content/config/global_config.h"
#include "engine/draw/screen.h"
#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"
#include "playerdata/core_handler.h"

namespace korvel {
namespace {

// Only one advert of a size can show, and one screen often comes before the last has gone.
const WorldLocal<std::map<ads::NativeAdsType, Ref<UINativeAds>>> holders;

}  // namespace

void UINativeAds::OnFirstFrame() {
  initialized = GlobalConfig::Ins()->adsEnabled;
  if (initialized) return UpdateShowingAds();
  background->SetActive(false);
  content->SetActive(false);
}

void UINativeAds::OnEnabled() {
  adsShown = false;
  Ads::Subscribe(AdsType::NATIVE, {this, &UINativeAds::OnNativeAdsUpdated}, true);
  // Until OnFirstFrame has set initialized, the first attempt is left to it.
  if (initialized) UpdateShowingAds();
}

void UINativeAds::OnDisabled() {
  Ads::Unsubscribe(AdsType::NATIVE, {this, &UINativeAds::OnNativeAdsUpdated});
  ReleaseAdvert();
  waitAdsForShow = false;
}

void UINativeAds::ReleaseAdvert() {
  // A slot that has lost its size to another must not hide the new holder's advert.
  if ((*holders)[adsType] != this) return;
  holders->erase(adsType);
  Ads::HideNative(ads::NativeAdsData(adsType));
}

void UINativeAds::UpdateShowingAds() {
  const bool ready = Ads::IsNativeAdsReady(adsType, placementName);
  const bool displayable = Ads::IsDisplayable(AdsType::NATIVE);
  if (displayable && ready) {
    ShowAds();
  } else if (displayable) {
    TrackingManager::OnNativeNoFill();
    waitAdsForShow = true;
  }
  UpdateVisibility(displayable && ready);
}

void UINativeAds::OnNativeAdsUpdated() {
  if (adsShown) return;
  const bool show = Ads::IsNativeAdsReady(adsType, placementName) && Ads::IsDisplayable(AdsType::NATIVE);
  // The wait flag is cleared only when show is true, so an update without an advert keeps the slot
  // waiting.
  if (show && std::exchange(waitAdsForShow, false)) ShowAds();
  UpdateVisibility(show);
}

void UINativeAds::ShowAds() {
  if (const Ref<UINativeAds> holder = (*holders)[adsType]; holder && holder != this) {
    // The old holder lets go before the new advert is requested; afterwards, its HideNative would
    // concern the size now in use.
    holder->ReleaseAdvert();
    holder->UpdateVisibility(false);
  }
  (*holders)[adsType] = this;
  adsShown = true;
  const Rect area = ScreenRectOf(*content);
  const float scale = *CoreHandler::ScaleFactor;
  // The advert's top is measured downwards from the screen's upper edge. With a height of 1920 and
  // a max.y of 1800, top is 120, and a scale of 2 makes it 60.
  const float top = std::clamp(kScreenHeight - area.max.y, 0.0f, kScreenHeight);
  const ads::AdsRect rect(area.min.x / scale, top / scale, area.Width() / scale, area.Height() / scale);
  Ads::ShowNative({placementName, adsType, rect, textColor, actionColor});
}

void UINativeAds::UpdateVisibility(bool show) {
  background->SetActive(show);
  showEvent(show);
  dismissEvent(!show);
}

}  // namespace korvel
