#pragma once

#include "core/big_number/big_number.h"

namespace korvel::BigNumbers {

inline BigNumber Zero() { return 0; }
inline BigNumber One() { return 1; }
inline BigNumber Two() { return 2; }
inline BigNumber Three() { return 3; }
inline BigNumber Four() { return 4; }
inline BigNumber Five() { return 5; }
inline BigNumber Six() { return 6; }
inline BigNumber Seven() { return 7; }
inline BigNumber Eight() { return 8; }
inline BigNumber Nine() { return 9; }
inline BigNumber Ten() { return 10; }
inline BigNumber BN_OneHalf() { return 0.5; }

// Each is correctly rounded to at least 131 decimals.
const BigNumber& BN_PI();
const BigNumber& BN_E();
const BigNumber& BN_lc_log_3();
const BigNumber& BN_1_log_10();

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
