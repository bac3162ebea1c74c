/*
 * Gives the event and parameter names one spelling that all of the tracking code shares. The
 * router's event functions pair an event name with parameter names and hand both to SendEvent;
 * CreateAds and OnEvent add network, placement and life time under names from here. Identifier and
 * text differ in places, so search for the text when matching received data. Changing an event's
 * text also changes its routing, because the router looks up its custom events by this name.
 */
#pragma once

#include <string_view>

// The analytics services know these names as they are spelled here.
namespace korvel::tracking::TrackingConstants {

// Events.
inline constexpr std::string_view kBootStep = "boot_step";
inline constexpr std::string_view kBootCompleted = "boot_completed";
// Sent for counts 2 to 30, with the count as day.
inline constexpr std::string_view kDayPlayed = "day_play";
inline constexpr std::string_view kTutorialBegin = "tutorial_begin";
inline constexpr std::string_view kTutorialSkip = "tutorial_skip";
inline constexpr std::string_view kTutorialComplete = "tutorial_complete";
// Carries the step under the same key as boot_step, so only the event name tells the two kinds of
// step apart.
inline constexpr std::string_view kTutorialStep = "tutorial_step";
// Start, continue and end carry the level a second time as value; fail and restart do not.
inline constexpr std::string_view kLevelStart = "level_start";
inline constexpr std::string_view kLevelContinue = "level_continue";
inline constexpr std::string_view kLevelEnd = "level_end";
inline constexpr std::string_view kLevelFail = "level_fail";
inline constexpr std::string_view kLevelRestart = "level_restart";
inline constexpr std::string_view kEarnCurrency = "earn_virtual_currency";
inline constexpr std::string_view kSpendCurrency = "spend_virtual_currency";
// Sent for the first 70 counted matches.
inline constexpr std::string_view kMatchFinished = "match_finished";
inline constexpr std::string_view kEnterView = "enter_view";
inline constexpr std::string_view kOpenPopup = "open_popup";
inline constexpr std::string_view kBtnClick = "btn_click";
inline constexpr std::string_view kAuthSuccess = "auth_success";
inline constexpr std::string_view kAuthRequired = "auth_required";
inline constexpr std::string_view kAuthFailed = "auth_failed";
inline constexpr std::string_view kAppOpenAd = "appopen_ad";
inline constexpr std::string_view kAppOpenAdNoFill = "appopen_ad_no_fill";
// The bare name of a format means that the advert was shown. The same holds for appopen_ad,
// banner, rewarded, reward_inter and native.
inline constexpr std::string_view kInterstitial = "interstitial";
inline constexpr std::string_view kInterstitialLoad = "interstitial_load";
inline constexpr std::string_view kInterstitialClick = "interstitial_click";
inline constexpr std::string_view kInterstitialLoadFail = "interstitial_load_fail";
inline constexpr std::string_view kInterstitialNoFill = "interstitial_no_fill";
inline constexpr std::string_view kBanner = "banner";
inline constexpr std::string_view kBannerLoad = "banner_load";
inline constexpr std::string_view kBannerLoadFail = "banner_load_fail";
inline constexpr std::string_view kBannerNoFill = "banner_no_fill";
// The identifiers say RewardAds but the texts say rewarded; the reward_inter names further down
// belong to another format.
inline constexpr std::string_view kRewardAds = "rewarded";
inline constexpr std::string_view kRewardAdsLoad = "rewarded_load";
inline constexpr std::string_view kRewardAdsLoadFail = "rewarded_load_fail";
inline constexpr std::string_view kRewardAdsClick = "rewarded_click";
inline constexpr std::string_view kRewardAdsComplete = "rewarded_complete";
inline constexpr std::string_view kRewardAdsNoFill = "rewarded_no_fill";
inline constexpr std::string_view kRewardAdsCancel = "rewarded_cancel";
inline constexpr std::string_view kRewardInter = "reward_inter";
inline constexpr std::string_view kRewardInterComplete = "reward_inter_complete";
inline constexpr std::string_view kRewardInterNoFill = "reward_inter_no_fill";
inline constexpr std::string_view kRewardInterCancel = "reward_inter_cancel";
inline constexpr std::string_view kNative = "native";
inline constexpr std::string_view kNativeLoadFailed = "native_load_failed";
inline constexpr std::string_view kNativeNoFill = "native_no_fill";
// OnAdsImpress sends ad_revenue_sdk right after this one, with the same value.
inline constexpr std::string_view kAdImpression = "ad_impression";
inline constexpr std::string_view kAdsRevenueSdk = "ad_revenue_sdk";
// Takes the place of both admob_ad_revenue and ad_revenue_sdk when an AdMob amount is over the
// limit.
inline constexpr std::string_view kAdsRevenueSdkError = "ad_revenue_sdk_error";
inline constexpr std::string_view kAdmobAdRevenue = "admob_ad_revenue";
// Carries no details of the purchase; those go out with iap_sdk.
inline constexpr std::string_view kFirstIAP = "in_app_purchase_1";
inline constexpr std::string_view kIAPSdk = "iap_sdk";
inline constexpr std::string_view kIAPStart = "iap_start";
inline constexpr std::string_view kIAPFailed = "iap_failed";

// Parameters.
inline constexpr std::string_view kLifeTime = "life_time";
inline constexpr std::string_view kStep = "step";
inline constexpr std::string_view kDay = "day";
inline constexpr std::string_view kTutorialId = "tutorial_id";
// On level events this is the level of the event itself; on ad_revenue_sdk, its error event and
// iap_sdk it is the level last set in the router.
inline constexpr std::string_view kLevel = "level";
// Its meaning depends on the event: the level for level_start, an amount of currency for
// earn_virtual_currency, the price for iap_sdk, the advert's revenue for ad_impression. Values
// must not be added up across events.
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kLevelMode = "level_mode";
inline constexpr std::string_view kLevelScore = "level_score";
inline constexpr std::string_view kAttemptNum = "attempt_num";
inline constexpr std::string_view kPhase = "phase";
inline constexpr std::string_view kItemUsed = "item_used";
inline constexpr std::string_view kActionNum = "action_num";
inline constexpr std::string_view kContinueNum = "continue_num";
inline constexpr std::string_view kUseItemNum = "use_item_num";
inline constexpr std::string_view kPlayTime = "play_time";
inline constexpr std::string_view kRemainItem = "remain_item";
inline constexpr std::string_view kRemainMove = "remain_move";
inline constexpr std::string_view kRemainSpace = "remain_space";
inline constexpr std::string_view kRemainTime = "remain_time";
inline constexpr std::string_view kWin = "win";
inline constexpr std::string_view kLoseCause = "lose_cause";
inline constexpr std::string_view kVirtualCurrencyName = "virtual_currency_name";
// Used by the two currency events; an advert's source goes under ad_source.
inline constexpr std::string_view kSource = "source";
inline constexpr std::string_view kSourceContent = "source_content";
inline constexpr std::string_view kCount = "count";
// Doubles as a default parameter: once a view has been entered, events without their own view get
// that one.
inline constexpr std::string_view kView = "view";
inline constexpr std::string_view kPopup = "popup";
inline constexpr std::string_view kCategory = "category";
inline constexpr std::string_view kName = "name";
// Three keys hold a network: ad_network on events in an advert's life, ad_platform on
// ad_impression, and network on admob_ad_revenue. They are not interchangeable.
inline constexpr std::string_view kAdNetwork = "ad_network";
inline constexpr std::string_view kPlacement = "placement";
inline constexpr std::string_view kContext = "context";
inline constexpr std::string_view kAdPlatform = "ad_platform";
inline constexpr std::string_view kMedium = "medium";
inline constexpr std::string_view kAdSource = "ad_source";
inline constexpr std::string_view kAdUnitName = "ad_unit_name";
// Holds the format as it came in ad_impression and the error event, but the translated one in
// ad_revenue_sdk: LEADER in the first, banner in the last.
inline constexpr std::string_view kAdFormat = "ad_format";
inline constexpr std::string_view kCurrency = "currency";
inline constexpr std::string_view kPrecision = "precision";
inline constexpr std::string_view kNetwork = "network";
inline constexpr std::string_view kRevenue = "revenue";
inline constexpr std::string_view kQuantity = "quantity";
// The product of a completed purchase.
inline constexpr std::string_view kContentId = "content_id";
inline constexpr std::string_view kReceiptId = "receipt_id";
// Written without an underscore, as is adunitid.
inline constexpr std::string_view kValueMicros = "valuemicros";
inline constexpr std::string_view kAdUnitId = "adunitid";
// The one text in this list with a capital letter; it names the product when a purchase starts or
// fails.
inline constexpr std::string_view kProductId = "productId";

// Known to the services, but sent by no operation of the router.
inline constexpr std::string_view kIAPSuccess = "iap_success";
inline constexpr std::string_view kLevelUp = "level_up";
inline constexpr std::string_view kItemName = "item_name";
inline constexpr std::string_view kUserLogin = "user_login";
// Not to be confused with in_app_purchase_1, which is the one that is sent.
inline constexpr std::string_view kInAppPurchase = "in_app_purchase";
inline constexpr std::string_view kOrderId = "order_id";
inline constexpr std::string_view kSuccess = "success";
inline constexpr std::string_view kContent = "content";

}  // namespace korvel::tracking::TrackingConstants
