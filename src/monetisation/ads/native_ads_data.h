#pragma once

#include "content/ads/ads_rect.h"
#include "content/ads/placement_names.h"

namespace korvel::ads {

// One request for a native advert.
struct NativeAdsData {
  explicit NativeAdsData(NativeAdsType type = NativeAdsType::SMALL) : type(type) {}
  NativeAdsData(NativeAdsPlacementName placementName, NativeAdsType type, AdsRect rect, Color textColor,
                Color actionColor)
      : placementName(std::move(placementName)),
        type(type),
        rect(rect),
        textColor(textColor),
        actionColor(actionColor) {}

  NativeAdsPlacementName placementName;
  NativeAdsType type;
  AdsRect rect;
  Color textColor;
  Color actionColor;
};

}  // namespace korvel::ads
