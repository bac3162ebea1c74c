/*
 * Holds the key strings as compile-time constants, so that the code which looks up a value need
 * not repeat the spelling.
 */
#pragma once

// The keys by which remote configuration retunes the adverts.
namespace korvel::ads::RemoteConfigKey {

inline constexpr char kAppopen_ads_show_gap[] = "appopen_ads_show_gap";
inline constexpr char kAppopen_ads_show_level[] = "appopen_ads_show_level";
inline constexpr char kShow_app_open_ads_first_launch[] = "show_app_open_ads_first_launch";
// The constants for interstitials shorten the word that the key itself spells out, so a search for
// one form does not find the other.
inline constexpr char kInter_ads_show_level[] = "interstitial_ads_show_level";
inline constexpr char kInter_ads_show_gap[] = "interstitial_ads_show_gap";
inline constexpr char kRewarded_ads_show_level[] = "rewarded_ads_show_level";
inline constexpr char kRewarded_ads_show_gap_inter[] = "rewarded_ads_show_gap_inter";
inline constexpr char kRewarded_ads_show_gap[] = "rewarded_ads_show_gap";
inline constexpr char kBanner_ads_show_level[] = "banner_ads_show_level";
inline constexpr char kNative_ads_show_level[] = "native_ads_show_level";

}  // namespace korvel::ads::RemoteConfigKey
