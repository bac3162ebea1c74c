#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "monetisation/web/fbig_profile_data.h"

// The bridge to the Facebook Instant Games web layer. Only a browser build has one: here no call leaves the game.
namespace korvel::fbig::FBInstantPlugin {

using Text = const std::string&;
using OptionalText = std::optional<std::string>;
using GraphCallback = std::function<void(const OptionalText& result, const OptionalText& error)>;

// By query; each waits for the first answer.
inline const WorldLocal<std::map<std::string, GraphCallback>> graphCallbacks;

// Makes the node that receives the web layer's messages.
void Initialize();
// None after an error. A second call before the answer takes the place of the first, which then never ends.
Task<std::optional<FBIGProfileData>> GetMyProfile();

inline void LoadBanner(Text /*adPlacementId*/) {}
inline void HideBanner() {}
inline void LoadInterstitial(Text /*adPlacementId*/) {}
inline void ShowInterstitial() {}
inline void LoadRewardAd(Text /*adPlacementId*/) {}
inline void ShowRewardAd() {}
inline void LoadRewardInterAd(Text /*adPlacementId*/) {}
inline void ShowRewardInterAd() {}

// The calls that a browser build fills in.
inline void InitializeJS() {}
inline void GraphJS(Text /*query*/) {}
inline void RetrieveProductsJS(Text /*products*/) {}
inline void PurchaseProductJS(Text /*product*/) {}
inline void ConsumePurchaseJS(Text /*purchaseToken*/) {}
inline void LoadBannerJS(Text /*adPlacementId*/) {}
inline void LoadInterstitialJS(Text /*adPlacementId*/) {}
inline void LoadRewardedAdJS(Text /*adPlacementId*/) {}
inline void LoadRewardInterJS(Text /*adPlacementId*/) {}
inline void HideBannerJS() {}
inline void ShowInterstitialJS() {}
inline void ShowRewardedAdJS() {}
inline void ShowRewardInterJS() {}

inline const WorldLocal<Event<>> OnInterstitialAdReadyEvent;
inline const WorldLocal<Event<>> OnInterstitialAdLoadFailedEvent;
inline const WorldLocal<Event<>> OnInterstitialAdShowSucceededEvent;
inline const WorldLocal<Event<>> OnInterstitialAdShowFailedEvent;
inline const WorldLocal<Event<>> OnRewardedAdReadyEvent;
inline const WorldLocal<Event<>> OnRewardedAdLoadFailedEvent;
inline const WorldLocal<Event<>> OnRewardedAdShowSucceededEvent;
inline const WorldLocal<Event<>> OnRewardedAdShowFailedEvent;
inline const WorldLocal<Event<>> OnRewardInterReadyEvent;
inline const WorldLocal<Event<>> OnRewardInterLoadFailedEvent;
inline const WorldLocal<Event<>> OnRewardInterShowSucceededEvent;
inline const WorldLocal<Event<>> OnRewardInterShowFailedEvent;

inline void OnInterstitialAdReady() { (*OnInterstitialAdReadyEvent)(); }
inline void OnInterstitialAdLoadFailed() { (*OnInterstitialAdLoadFailedEvent)(); }
inline void OnInterstitialAdShowSucceeded() { (*OnInterstitialAdShowSucceededEvent)(); }
inline void OnInterstitialAdShowFailed() { (*OnInterstitialAdShowFailedEvent)(); }
inline void OnRewardedAdReady() { (*OnRewardedAdReadyEvent)(); }
inline void OnRewardedAdLoadFailed() { (*OnRewardedAdLoadFailedEvent)(); }
inline void OnRewardedAdShowSucceeded() { (*OnRewardedAdShowSucceededEvent)(); }
inline void OnRewardedAdShowFailed() { (*OnRewardedAdShowFailedEvent)(); }
inline void OnRewardInterReady() { (*OnRewardInterReadyEvent)(); }
inline void OnRewardInterLoadFailed() { (*OnRewardInterLoadFailedEvent)(); }
inline void OnRewardInterShowSucceeded() { (*OnRewardInterShowSucceededEvent)(); }
inline void OnRewardInterShowFailed() { (*OnRewardInterShowFailedEvent)(); }

}  // namespace korvel::fbig::FBInstantPlugin
