/*
 * Supplies pi, e and some logarithms as long literals, and computes pi and the logarithm constants
 * to more digits on request. The literal functions build their value on first use and return a
 * reference to it. CheckLogPlaces keeps a set per world and replaces it when a caller needs more
 * digits than it records. The two pi methods are independent series that write to their argument
 * and leave those sets alone.
 */
#include "core/big_number/constants.h"

#include <cmath>

#include "engine/world_local.h"

namespace korvel::BigNumbers {
namespace {

// Extra digits carried through the iterations, so that their rounding errors stay below the digits
// asked for.
constexpr int kGuardDigits = 16;

engine::WorldLocal<LogConstants> logConstants;

// From the arithmetic-geometric mean of a and b. For a = 1 and a small b this approaches ln(4 / b).
BigNumber LogAGMRFunc(BigNumber a, BigNumber b, int places) {
  const int working = places + kGuardDigits;
  BigNumber sum = (a * a - b * b) * BN_OneHalf();
  for (BigNumber weight = 1;; weight = weight * 2) {
    const BigNumber halfGap = (a - b) * BN_OneHalf();
    const BigNumber term = halfGap * halfGap * weight;
    sum = (sum + term).Round(working);
    // The terms shrink roughly by squaring, so the next one would have about twice this negative
    // exponent. For 20 places, a term of exponent -15 ends the loop, since 30 > 28.
    if (term.IsZero() || -2 * term.Exponent() > places + 8) return (1 - sum).Rez(places);
    // Taken before `a` is replaced, because the new `b` needs the old pair.
    const BigNumber product = a * b;
    a = ((a + b) * BN_OneHalf()).Round(working);
    b = product.Sqrt(working);
  }
}

}  // namespace

const BigNumber& BN_PI() {
  static const BigNumber pi =
      "3.14159265358979323846264338327950288419716939937510582097494459230781"
      "640628620899862803482534211706798214808651328230664709384460955";
  return pi;
}

const BigNumber& BN_E() {
  static const BigNumber e =
      "2.71828182845904523536028747135266249775724709369995957496696762772407"
      "6630353547594571382178525166427427466391932003059921817413596629";
  return e;
}

const BigNumber& BN_lc_log_3() {
  static const BigNumber log3 =
      "1.09861228866810969139524523692252570464749055782274945173469433363749"
      "429321860896687361575481373208878797002906595786574236800422593";
  return log3;
}

const BigNumber& BN_1_log_10() {
  static const BigNumber reciprocal =
      "0.43429448190325182765112891891660508229439700580366656611445378316586"
      "4649208870774729224949338431748318706106744766303733641679287159";
  return reciprocal;
}

LogConstants::LogConstants()
    : BN_lc_log2(
          "0.69314718055994530941723212145817656807550013436025525412068000949339"
          "3621969694715605863326996418687542001481020570685733685520235758"),
      BN_lc_log10(
          "2.30258509299404568401799145468436420760110148862877297603332790096757"
          "260967735248023599720508959829834196778404228624863340952546508"),
      BN_lc_log10R(BN_1_log_10()) {}

// The reference leads to the world's own set, so a later call for more places changes the values
// behind it.
const LogConstants& CheckLogPlaces(int places) {
  LogConstants& constants = *logConstants;
  if (constants.MM_lc_log_digits >= places + 4) return constants;

  // The logarithms subtracted below are large and nearly equal, so their leading digits cancel.
  // For 100 places each is about 234, with three digits before the point, and working is 100 + 2 +
  // 10 = 112.
  const int working = places + static_cast<int>(std::log10(places)) + 10;
  const BigNumber tiny = BigNumber(1).Shifted(-places - 1);
  const BigNumber base = LogAGMRFunc(1, tiny, working);
  // ln(4 / (tiny / 2)) - ln(4 / tiny) = ln 2, and a tenth of tiny gives ln 10 in the same way.
  constants.BN_lc_log2 = LogAGMRFunc(1, tiny * BN_OneHalf(), working) - base;
  constants.BN_lc_log10 = LogAGMRFunc(1, tiny.Shifted(-1), working) - base;
  constants.BN_lc_log10R = constants.BN_lc_log10.Rez(working);
  // The check above asks for only 4 spare digits, so after a call for 100 places, calls for up to
  // 104 reuse this set.
  constants.MM_lc_log_digits = places + 8;
  return constants;
}

// Gauss and Legendre's iteration, which doubles the correct digits each round.
void BigNumber::CalculatePiAGM(BigNumber& outv, int places) {
  const int working = places + kGuardDigits;
  BigNumber a = 1;
  BigNumber b = BN_OneHalf().Sqrt(working);
  BigNumber t = 1;
  // Both `t` and the weight are four times those of the usual formula, which spares the last step
  // a division of (a + b)^2 by 4.
  for (BigNumber weight = 4;; weight = weight * 2) {
    const BigNumber halfGap = (a - b) * BN_OneHalf();
    const BigNumber product = a * b;
    a = (a + b) * BN_OneHalf();
    b = product.Sqrt(working);
    t = (t - weight * halfGap * halfGap).Round(working);
    // The next gap is about the square of this one, and the error left in pi about the square of
    // that, so a quarter of the working digits is enough here.
    if (halfGap.IsZero() || -4 * halfGap.Exponent() >= working) break;
  }
  outv = ((a + b) * (a + b)).DividedBy(t, working).Round(places);
}

// pi = 16 arctan(1/5) - 4 arctan(1/239), summed as one alternating series.
void BigNumber::CalculatePiMachin(BigNumber& outv, int places) {
  const int working = places + kGuardDigits;
  BigNumber fifths = BigNumber(16).DividedBy(5, working);
  BigNumber rest = BigNumber(4).DividedBy(239, working);
  BigNumber sum;
  for (int k = 1;; k += 2) {
    const BigNumber step = (fifths - rest).DividedBy(k, working);
    sum = (sum + step).Round(working);
    // The signs alternate and the steps shrink, so what is left out is smaller than this step.
    if (step.Exponent() < -working) break;
    // The negative divisor raises the power by two and flips the sign at once. The sum runs
    // 3.18326, then 3.14060, closing in on pi from both sides.
    fifths = fifths.DividedBy(-5 * 5, working);
    rest = rest.DividedBy(-239 * 239, working);
  }
  outv = sum.Round(places);
}

}  // namespace korvel::BigNumbers
