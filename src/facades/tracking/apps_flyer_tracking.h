#pragma once

#include <string_view>

// An attribution service that this game does not use. Revenue is given as network, amount, currency and format.
namespace korvel::tracking::AppsFlyerTracking {

inline void Init() {}
inline void TrackingPurchasing(std::string_view /*product*/) {}
inline void OnAdRevenueAdmob(std::string_view, double, std::string_view, std::string_view) {}
inline void OnAdRevenueIronSource(std::string_view, double, std::string_view, std::string_view) {}
inline void OnAdRevenueMax(std::string_view, double, std::string_view, std::string_view) {}

}  // namespace korvel::tracking::AppsFlyerTracking
