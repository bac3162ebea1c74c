#pragma once

#include <string>

#include "core/singleton_component.h"

namespace korvel::tracking {

// Tells the attribution service what adverts and purchases earn.
class AdjustTracking : public SingletonComponent<AdjustTracking> {
 public:
  using Text = const std::string&;

  static const std::string& AppToken();
  static const std::string& AndroidIAPEventToken();
  static const std::string& IOSIAPEventToken();

  // Starts the service.
  void Init();

  static void OnAdRevenueAdmob(Text adsSourceName, double eventRevenue, Text revenueCurrency, Text adUnitName,
                               Text adFormat);
  // The revenue of these two networks is not passed on.
  static void OnAdRevenueIronSource(Text, double, Text, Text, Text) {}
  static void OnAdRevenueMax(Text, double, Text, Text, Text) {}
  // Only when the configuration has an event token for it.
  static void SendIAPRevenue(double price, Text currency);

  FIELDS(AdjustTracking, (SingletonComponent))
};

}  // namespace korvel::tracking
