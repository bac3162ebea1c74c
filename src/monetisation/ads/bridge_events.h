#pragma once

#include <string>

#include "core/prelude.h"
#include "facades/tracking/ads_value.h"

// How the receivers of a native bridge's messages reach the displayers. All are raised on the main thread.
namespace korvel::ads {

using AdsPaidListener = Event<const AdsValue&>;

// The texts are ad unit ids.
namespace AppOpenAdEvent {
inline const WorldLocal<Event<const std::string&>> OnAdShowed;
inline const WorldLocal<Event<const std::string&>> OnAdLoaded;
inline const WorldLocal<Event<const std::string&>> OnAdLoadedFailed;
inline const WorldLocal<Event<>> OnAdClosed;
inline const WorldLocal<AdsPaidListener> onAdsPaidEvent;
}  // namespace AppOpenAdEvent

// The first text is a NativeAdsType in decimal, the second a placement.
namespace NativeAdsEvent {
inline const WorldLocal<Event<const std::string&>> OnAdLoaded;
inline const WorldLocal<Event<const std::string&, const std::string&>> OnAdLoadedFailed;
inline const WorldLocal<AdsPaidListener> onAdsPaidEvent;
}  // namespace NativeAdsEvent

}  // namespace korvel::ads
