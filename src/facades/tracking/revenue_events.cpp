// The router's events about money.
#include "facades/tracking/adjust_tracking.h"
#include "facades/tracking/apps_flyer_tracking.h"
#include "facades/tracking/tracking_constants.h"
#include "facades/tracking/tracking_manager.h"

namespace korvel::tracking {
namespace {

using namespace TrackingConstants;

// No single advert earns more; the advert library has made a mistake.
constexpr double kLargestBelievableRevenue = 0.5;

// Turns the advert library's format names into those of the revenue event: INTER becomes
// interstitial, BANNER and LEADER both become banner, REWARDED becomes rewarded_video. The match
// is exact and anything else passes unchanged, so "inter" stays "inter".
std::string RevenueFormat(const std::string& adFormat) {
  if (adFormat == "INTER") return "interstitial";
  if (adFormat == "BANNER" || adFormat == "LEADER") return "banner";
  return adFormat == "REWARDED" ? "rewarded_video" : adFormat;
}

}  // namespace

// One impression gives two events: ad_impression with the format as it came, then ad_revenue_sdk
// with the translated one. Adding up value over both would count the money twice.
void TrackingManager::OnAdsImpress(Text adNetwork, Text medium, Text source, Text adUnitName, Text adFormat,
                                   Text currency, double value) {
  SendEvent(kAdImpression, {{kAdPlatform, adNetwork},
                            {kMedium, medium},
                            {kAdSource, source},
                            {kAdUnitName, adUnitName},
                            {kAdFormat, adFormat},
                            {kCurrency, currency},
                            {kValue, value}});
  OnAdRevenueSdk(adFormat, currency, value);
  // The name must match exactly, capitals included. The functions called for these two networks
  // have empty bodies, so only the events above carry their revenue.
  if (adNetwork == "AppLovin") {
    AppsFlyerTracking::OnAdRevenueMax(source, value, currency, adFormat);
    AdjustTracking::OnAdRevenueMax(source, value, currency, adUnitName, adFormat);
  } else if (adNetwork == "ironSource") {
    AppsFlyerTracking::OnAdRevenueIronSource(source, value, currency, adFormat);
    AdjustTracking::OnAdRevenueIronSource(source, value, currency, adUnitName, adFormat);
  }
}

// Level and mode are those last set, normally by a level event, or the starting values if none has
// been sent.
void TrackingManager::OnAdRevenueSdk(Text adFormat, Text currency, double value) {
  SendEvent(kAdsRevenueSdk, {{kAdFormat, RevenueFormat(adFormat)},
                             {kLevel, Level()},
                             {kLevelMode, LevelMode()},
                             {kValue, value},
                             {kCurrency, currency}});
}

void TrackingManager::OnAdmobAdRevenue(const AdsValue& adsValue) {
  // The names bind by position, so they must follow the order of AdsValue's members; a member
  // added or moved there needs the same change here.
  const auto& [adUnit, format, source, value, currency, precision] = adsValue;
  // An amount over the limit goes out as an error event and nowhere else: 0.5 still passes, 0.51
  // does not.
  if (value > kLargestBelievableRevenue) return OnAdRevenueSdkError(format, currency, value);
  SendEvent(kAdmobAdRevenue, {{kValueMicros, value},
                              {kCurrency, currency},
                              {kPrecision, precision},
                              {kAdUnitId, adUnit},
                              {kNetwork, "admob_native"}});
  OnAdRevenueSdk(format, currency, value);
  AppsFlyerTracking::OnAdRevenueAdmob(source, value, currency, format);
  AdjustTracking::OnAdRevenueAdmob(source, value, currency, adUnit, format);
}

// Keeps the format as it came: an INTER advert is reported here as INTER, not as interstitial.
void TrackingManager::OnAdRevenueSdkError(Text adFormat, Text currency, double value) {
  SendEvent(
      kAdsRevenueSdkError,
      {{kLevel, Level()}, {kLevelMode, LevelMode()}, {kAdFormat, adFormat}, {kValue, value}, {kCurrency, currency}});
}

// Whether this is the first purchase is for the caller to know; it is not checked here.
void TrackingManager::OnFirstIAPPurchased() { SendEvent(kFirstIAP); }

// The transaction's id stays on the device: the services always get the receipt id "1".
void TrackingManager::OnIAPPurchased(double price, Text currency, int quantity, Text productId,
                                     Text /*transactionId*/) {
  // The price goes in twice, as revenue and as value, and is not multiplied: a price of 1.99 with
  // quantity 3 is sent as 1.99.
  SendEvent(kIAPSdk, {{kRevenue, Decimal{price}},
                      {kCurrency, currency},
                      {kQuantity, quantity},
                      {kContentId, productId},
                      {kReceiptId, "1"},
                      {kLevel, Level()},
                      {kLevelMode, LevelMode()},
                      {kValue, Decimal{price}}});
  AdjustTracking::SendIAPRevenue(price, currency);
}

// Start and failure name the product under productId, a completed purchase under content_id.
void TrackingManager::OnIAPPurchaseStart(Text productId) { SendEvent(kIAPStart, {{kProductId, productId}}); }

void TrackingManager::OnIAPPurchaseFailed(Text productId) { SendEvent(kIAPFailed, {{kProductId, productId}}); }

}  // namespace korvel::tracking
