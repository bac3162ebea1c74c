/*
 * Does the arithmetic, rounding and comparison of BigNumber on a mantissa of two-digit bytes, with
 * the digit loops left to digit_pairs. Results built from raw pairs go through Normalize, which
 * restores the canonical form that comparison and IsInteger rely on. Addition first brings both
 * operands under one exponent with Scale; division scales both operands by a small factor and cuts
 * the quotient.
 */
#include "core/big_number/big_number.h"

#include <algorithm>
#include <utility>

#include "core/big_number/digit_pairs.h"

namespace korvel::BigNumbers {
namespace {

// Exponents are added up in 64 bits and narrowed here, so one that leaves the range of int throws
// instead of wrapping.
int CheckedExponent(int64_t exponent) {
  if (!std::in_range<int>(exponent)) throw BigNumber::BigNumberException("Exponent out of range");
  return static_cast<int>(exponent);
}

}  // namespace

// Drops leading zero pairs, then a single leading zero digit, then trailing zero pairs. Pairs 00
// 05 20 with exponent 4 become 05 20 with exponent 2, then 52 with exponent 1, which is still 5.2.
// Pairs that are all zero give the canonical zero, whatever the sign.
BigNumber BigNumber::Normalize(int signum, Pairs pairs, int64_t exponent) {
  const auto first = std::ranges::find_if(pairs, [](uint8_t pair) { return pair != 0; });
  if (first == pairs.end()) return {};
  exponent -= 2 * (first - pairs.begin());
  pairs.erase(pairs.begin(), first);
  if (pairs.front() < 10) {
    digit_pairs::ShiftLeftOneDigit(pairs);
    --exponent;
  }
  while (pairs.back() == 0) pairs.pop_back();

  BigNumber number;
  number.signum = static_cast<int8_t>(signum);
  number.exponent = CheckedExponent(exponent);
  // A last pair that ends in 0 holds one digit: 12 50 counts as 3.
  number.dataLength = static_cast<int>(2 * pairs.size()) - (pairs.back() % 10 == 0 ? 1 : 0);
  number.mantissa = std::move(pairs);
  return number;
}

int BigNumber::DigitAt(int64_t index) const {
  if (index >= dataLength) return 0;
  const int pair = mantissa[index / 2];
  return index % 2 == 0 ? pair / 10 : pair % 10;
}

// Needs toExponent >= exponent. An odd number of zeros is made from one zero too many and a shift
// back: 3 zeros start as two zero pairs, and the shift leaves 3.
BigNumber::Pairs BigNumber::Scale(int64_t toExponent) const {
  const int64_t zeros = toExponent - exponent;
  Pairs pairs((zeros + 1) / 2, 0);
  pairs.insert(pairs.end(), mantissa.begin(), mantissa.end());
  if (zeros % 2 != 0) digit_pairs::ShiftLeftOneDigit(pairs);
  return pairs;
}

BigNumber BigNumber::Truncated(int64_t digits) const {
  if (digits >= dataLength) return *this;
  if (digits <= 0) return {};
  Pairs pairs(mantissa.begin(), mantissa.begin() + (digits + 1) / 2);
  // An odd count keeps only the upper digit of the last pair: 3 digits of 12 34 are 12 30.
  if (digits % 2 != 0) pairs.back() -= pairs.back() % 10;
  return Normalize(signum, std::move(pairs), exponent);
}

int BigNumber::Digits(const BigNumber& atm) { return std::max(atm.dataLength, kMinPrecision); }

int BigNumber::MaxDigits(const BigNumber& a, const BigNumber& b) { return std::max(Digits(a), Digits(b)); }

int BigNumber::CompareMagnitudes(const BigNumber& a, const BigNumber& b) {
  // With no leading zeros, the larger exponent means the larger magnitude, and under equal
  // exponents the pairs compare like words in a dictionary. Zero's exponent of 0 would break this,
  // so callers deal with zero or unequal signs first.
  const auto order = a.exponent != b.exponent ? a.exponent <=> b.exponent : a.mantissa <=> b.mantissa;
  return (order > 0) - (order < 0);
}

int BigNumber::Compare(const BigNumber& ltmp, const BigNumber& rtmp) {
  if (ltmp.signum != rtmp.signum) return ltmp.signum > rtmp.signum ? 1 : -1;
  return ltmp.signum * CompareMagnitudes(ltmp, rtmp);
}

BigNumber BigNumber::Neg() const {
  BigNumber negated = *this;
  negated.signum = static_cast<int8_t>(-signum);
  return negated;
}

BigNumber BigNumber::Abs() const { return signum < 0 ? Neg() : *this; }

BigNumber BigNumber::Shifted(int64_t count) const {
  BigNumber shifted = *this;
  if (!IsZero()) shifted.exponent = CheckedExponent(exponent + count);
  return shifted;
}

BigNumber BigNumber::Round(int places) const {
  const int64_t digits = int64_t{std::max(places, 0)} + 1;
  const BigNumber cut = Truncated(digits);
  // Adds one unit in the last kept place. For 2.675 and 2 places, the cut is 2.67 and the next
  // digit is 5, so 1 shifted by 1 - 3 = -2 adds 0.01 and gives 2.68.
  return DigitAt(digits) < 5 ? cut : cut + BigNumber(signum).Shifted(exponent - digits);
}

BigNumber BigNumber::Floor() const {
  if (IsInteger(*this)) return *this;
  // Cutting moves a negative number towards zero, so it needs one more step down: -2.5 becomes -2,
  // then -3.
  return signum < 0 ? Truncated(exponent) - 1 : Truncated(exponent);
}

BigNumber BigNumber::Ceil() const { return Neg().Floor().Neg(); }

BigNumber operator+(const BigNumber& c1, const BigNumber& c2) {
  if (c1.IsZero()) return c2;
  if (c2.IsZero()) return c1;
  // The larger magnitude comes first, so that a subtraction of magnitudes cannot go below zero and
  // the result takes its sign. Equal operands of opposite sign leave only zeros, which Normalize
  // turns into zero.
  const bool firstIsLarger = BigNumber::CompareMagnitudes(c1, c2) >= 0;
  const BigNumber& larger = firstIsLarger ? c1 : c2;
  const BigNumber& smaller = firstIsLarger ? c2 : c1;

  const int64_t exponent = int64_t{larger.exponent} + 2;  // room for the carry
  BigNumber::Pairs sum = larger.Scale(exponent);
  digit_pairs::Accumulate(sum, smaller.Scale(exponent), c1.signum * c2.signum);
  return BigNumber::Normalize(larger.signum, std::move(sum), exponent);
}

BigNumber operator-(const BigNumber& c1, const BigNumber& c2) { return c1 + c2.Neg(); }

BigNumber operator*(const BigNumber& c1, const BigNumber& c2) {
  if (c1.IsZero() || c2.IsZero()) return {};
  return BigNumber::Normalize(c1.signum * c2.signum, digit_pairs::Multiply(c1.mantissa, c2.mantissa),
                              int64_t{c1.exponent} + c2.exponent);
}

void BigNumber::FastMul(const BigNumber& aa, const BigNumber& bb, BigNumber& rr) {
  rr = Normalize(aa.signum * bb.signum, digit_pairs::FastMulFFT(aa.mantissa, bb.mantissa),
                 int64_t{aa.exponent} + bb.exponent);
}

BigNumber operator/(const BigNumber& c1, const BigNumber& c2) { return c1.DividedBy(c2, BigNumber::MaxDigits(c1, c2)); }

BigNumber BigNumber::DividedBy(const BigNumber& divisor, int places) const {
  if (divisor.IsZero()) throw BigNumberException("Division by Zero");
  if (IsZero()) return {};

  // Long division guesses its digits well only from a divisor that starts with 50 or more.
  const BigNumber factor = digit_pairs::kBase / (divisor.mantissa.front() + 1);
  // The same factor on both sides leaves the quotient unchanged. A divisor starting with 30 gets
  // the factor 100 / 31 = 3 and then starts with 90.
  const BigNumber top = *this * factor;
  const BigNumber bottom = divisor * factor;

  const int64_t magnitude = int64_t{top.exponent} - bottom.exponent;
  // 1000 / 8 to 4 places has magnitude 4 - 1 = 3, so 4 + 3 + 1 = 8 digits are kept.
  const int64_t digits = std::max(places, 0) + std::max<int64_t>(magnitude, 0) + 1;
  Pairs quotient = digit_pairs::Divide(top.mantissa, bottom.mantissa, (digits + 1) / 2);
  // The first pair of the quotient stands before the decimal point, hence the 2 added to the
  // exponent.
  return Normalize(signum * divisor.signum, std::move(quotient), magnitude + 2).Truncated(digits);
}

BigNumber BigNumber::Rez(int places) const { return BigNumber(1).DividedBy(*this, places); }

}  // namespace korvel::BigNumbers
