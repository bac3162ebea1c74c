#pragma once

#include <string>

namespace korvel {

// What one advert earned.
struct AdsValue {
  std::string adUnit;
  std::string adsFormat;
  std::string adsSourceName;
  // Despite its name, in whole units of the currency.
  double valueMicros = 0;
  std::string currencyCode;
  int precisionType = 0;
};

}  // namespace korvel
