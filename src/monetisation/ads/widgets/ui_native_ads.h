#pragma once

#include "content/ads/placement_names.h"
#include "core/prelude.h"

namespace korvel {

// A slot that a native advert covers, at most one for each time it is enabled. A later slot of the same size takes the
// advert over.
class UINativeAds : public Component {
 public:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  ads::NativeAdsType adsType = ads::NativeAdsType::MEDIUM;
  ads::NativeAdsPlacementName placementName;
  Ref<Node> background;  // Shown while the advert is.
  Ref<Node> content;     // The advert takes this rectangle as it stands then; it does not follow it.
  Color textColor;
  Color actionColor;
  SceneEvent<bool> showEvent;
  SceneEvent<bool> dismissEvent;

 private:
  void UpdateShowingAds();
  void OnNativeAdsUpdated();
  void ShowAds();
  void ReleaseAdvert();
  void UpdateVisibility(bool show);

  bool initialized = false;
  bool waitAdsForShow = false;
  bool adsShown = false;

  FIELDS(UINativeAds, (Component), adsType, placementName, background, content, textColor, actionColor, showEvent,
         dismissEvent)
};

}  // namespace korvel
