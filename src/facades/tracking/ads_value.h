#pragma once

#include <string>

namespace korvel {

// What one advert earned.
struct AdsValue {
  std::string AdUnit;
  std::string AdsFormat;
  std::string AdsSourceName;
  // Despite its name, in whole units of the currency.
  double ValueMicros = 0;
  std::string CurrencyCode;
  int PrecisionType = 0;
};

}  // namespace korvel
