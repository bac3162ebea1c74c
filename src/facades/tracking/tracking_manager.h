/*
 * Lets game code report boot steps, screens, tutorials, levels, currency, ads and purchases
 * through static calls, so no caller has to hold the manager. What those calls rely on sits in the
 * one instance: the vendors, the two tables that choose among them, and the default parameters.
 * `Init` has to come first. An event may be sent ready-made or as a name with pairs, and the
 * vendors receive it as a shared, read-only object.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_component.h"
#include "facades/tracking/ads_value.h"
#include "facades/tracking/tracking_vendor.h"

namespace korvel {
namespace tracking {

// The one door to analytics: it adds the default parameters and the play time to each event, and hands it to the
// vendors that the configuration names for it. Events before Init are dropped.
class TrackingManager : public SingletonComponent<TrackingManager> {
 public:
  using Text = const std::string&;

  // The user's whole play time, in seconds.
  static inline const WorldLocal<double> lifeTime;

  static void Init();
  // Vendors take the event by shared pointer and may keep it after this returns, so a caller
  // should not change or reuse an event it has sent.
  static void SendEvent(const std::shared_ptr<TrackingEvent>& event);
  // The names in `pairs` are views, so their characters must live until the call returns. A pair
  // may carry no value, which lets a caller list an optional parameter without branching.
  static void SendEvent(std::string_view eventName, const TrackingPairs& pairs = {});
  // For every event that has no parameter of that name itself.
  static void SetDefaultEventParameters(std::string_view key, std::optional<TrackingValue> value);
  static void OnUserLogin(Text authId);

  // Set by the level events, and sent with the revenue events.
  static int Level();
  // Call this before a revenue event that should carry the new level, since those calls have no
  // level parameter of their own.
  static void SetLevel(int value);
  static const std::string& LevelMode();
  static void SetLevelMode(std::string value);

  static void OnBootStep(int step);
  static void OnBootCompleted();
  static void OnFirstLoginDay();
  static void OnAuthSuccess();
  static void OnAuthRequired();
  static void OnAuthFailed();
  static void OnEnterView(Text view);
  static void OnOpenPopup(Text name);
  static void OnButtonClick(Text category, Text name);

  static void OnTutorialBegin(Text trackingId);
  static void OnTutorialSkipped(Text trackingId, int step);
  static void OnTutorialCompleted(Text trackingId);
  static void OnTutorialStepCompleted(Text trackingId, int step);

  // The bodies of these two are empty: calling them sends nothing, and `onSent` does not hear of
  // them.
  static void OnGameStart() {}
  static void OnGameEnded() {}
  static void OnMatchFinished();
  // An omitted score is not the same as a score of 0: the optional keeps "no score yet" apart from
  // a real zero.
  static void OnLevelStart(int level, Text levelMode, int attemptNum, std::optional<int> score = {});
  static void OnLevelContinue(int level, Text levelMode, int attemptNum, Text itemUsed, Text phase,
                              std::optional<int> score = {});
  // Many neighbouring parameters are plain ints, so two swapped arguments still compile. Check the
  // order at each call, above all in the counts and the four `remain` values.
  static void OnLevelEnd(int level, Text levelMode, int attemptNum, int score, bool win, int playTime, int actionNum,
                         int continueNum, int useItemNum, Text loseCause, int remainTime, int remainMove,
                         int remainItem, int remainSpace);
  static void OnLevelFail(int level, Text levelMode, int attemptNum, std::optional<int> score = {});
  static void OnLevelRestart(int level, Text levelMode, int attemptNum, std::optional<int> score = {});
  // The amount has 64 bits, so a sum above 2147483647 still fits, unlike the int values of the
  // level events.
  static void OnEarnCurrency(std::int64_t value, Text currency, Text source, Text sourceContent);
  static void OnSpendCurrency(std::int64_t value, Text currency, Text source, Text sourceContent);

  static void OnAppOpenAdShow();
  static void OnAppOpenAdNoFill(Text adNetwork, Text placement);
  static void OnInterstitialShow(Text adNetwork, Text placement, Text context);
  static void OnInterstitialLoad(Text adNetwork, Text placement);
  static void OnInterstitialClick(Text adNetwork, Text placement);
  static void OnInterstitialLoadFailed(Text adNetwork, Text placement);
  static void OnInterstitialNoFill();
  static void OnBannerShow(Text adNetwork, Text placement);
  static void OnBannerLoad(Text adNetwork, Text placement);
  static void OnBannerLoadFailed(Text adNetwork, Text placement);
  static void OnBannerNoFill();
  static void OnRewardAdsLoad(Text adNetwork, Text placement);
  static void OnRewardAdsLoadFailed(Text adNetwork, Text placement);
  static void OnRewardAdsClick(Text adNetwork, Text placement, Text context);
  static void OnRewardAdsShow(Text adNetwork, Text placement, Text context);
  static void OnRewardAdsComplete(Text adNetwork, Text placement, Text context);
  static void OnRewardAdsNoFill();
  static void OnRewardAdsCanceled(Text adNetwork, Text placement, Text context);
  static void OnRewardInterShow(Text adNetwork, Text placement, Text context);
  static void OnRewardInterShowComplete(Text adNetwork, Text placement);
  static void OnRewardInterNoFill();
  static void OnRewardInterCancel(Text adNetwork, Text placement, Text context);
  static void OnNativeShow();
  static void OnNativeLoadFailed(Text adNetwork, Text placement);
  static void OnNativeNoFill();

  static void OnAdsImpress(Text adNetwork, Text medium, Text source, Text adUnitName, Text adFormat, Text currency,
                           double value);
  static void OnAdRevenueSdk(Text adFormat, Text currency, double value);
  static void OnAdmobAdRevenue(const AdsValue& adsValue);
  static void OnAdRevenueSdkError(Text adFormat, Text currency, double value);
  static void OnFirstIAPPurchased();
  static void OnIAPPurchased(double price, Text currency, int quantity, Text productId, Text transactionId);
  static void OnIAPPurchaseStart(Text productId);
  static void OnIAPPurchaseFailed(Text productId);

  void OnQuit() override;

  // Hears of every event that is given to the router, dropped or not.
  static inline const WorldLocal<Event<const TrackingEvent&>> onSent;

 private:
  void CreateVendors();
  // The event can still be changed here, while a vendor gets it as pointer to const. Default
  // parameters therefore have to be in place before the first vendor receives it.
  void OnEvent(const std::shared_ptr<TrackingEvent>& event);

  // Owns the vendors. The two members below hold plain pointers to vendors, so removing one here
  // would leave those pointers dangling.
  std::vector<std::unique_ptr<TrackingVendor>> vendors;
  std::vector<TrackingVendor*> defaults;
  // One key can lead to several vendors, and one vendor can stand under several keys, which is why
  // the lists do not own them.
  std::map<std::string, std::vector<TrackingVendor*>> customVendors;
  TrackingContents defaultEventParameters;
  bool initialized = false;
  bool debugLog = false;

  FIELDS(TrackingManager, (SingletonComponent))
};

}  // namespace tracking

using tracking::TrackingManager;

}  // namespace korvel
