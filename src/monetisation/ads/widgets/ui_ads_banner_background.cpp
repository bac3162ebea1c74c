/*
 * Shows, hides and sizes the strip after the banner, on the visibility event and whenever the safe
 * area is applied.
 */
#include "monetisation/ads/widgets/ui_ads_banner_background.h"

#include "core/scene/scene_node_ext.h"
#include "monetisation/ads/ads.h"

namespace korvel {

void UIAdsBannerBackground::OnFirstFrame() {
  // It listens while inactive too, or nothing would bring it back.
  Ads::onBannerVisibilityChanged->Add(this, &UIAdsBannerBackground::UpdateBannerBackground);
  const auto update = [this] { UpdateBannerBackground(Ads::IsShowing(AdsType::BANNER)); };
  update();
  if (safeArea) safeArea->onApplied.Add(this, update);
}

void UIAdsBannerBackground::UpdateBannerBackground(bool visible) {
  GetNode().SetActive(visible);
  // An inactive strip is left unsized until an update finds it active.
  if (!GetNode().IsActiveInScene()) return;
  // The banner's height is taken now, the inset a frame later: 50 and 34 give 84.
  SceneNodeExt::CallInNextFrame(*this, [this, bannerHeight = Ads::BannerSize()] {
    const float inset = safeArea && safeArea->ApplyingSafeArea() ? safeArea->GetSafeArea().min.y : 0;
    GetNode().SetSizeDelta({0, bannerHeight + inset});
  });
}

}  // namespace korvel
