#pragma once

#include "core/big_number/big_number.h"

namespace korvel::BigNumbers {

// Each is correctly rounded to at least 131 decimals.
const BigNumber& BN_PI();
const BigNumber& BN_E();
const BigNumber& BN_lc_log_3();

// The constants that logarithms and exponentials need, to as many digits as any call has asked for so far.
struct LogConstants {
  LogConstants();

  int MM_lc_log_digits = 128;
  BigNumber BN_lc_log2;
  BigNumber BN_lc_log10;
  BigNumber BN_lc_log10R;  // 1 / ln 10
};

// The world's constants, computed anew first if they are not good for `places`.
const LogConstants& CheckLogPlaces(int places);

}  // namespace korvel::BigNumbers
