#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::BigNumbers {

// A signed decimal floating-point number of any length: signum x 0.d1 d2 ... dN x 10^exponent.
//
// `places` counts the digits after the first significant one, so a result has places + 1 of them.
// Sums and products are exact, quotients are cut, and the other functions round halves away from zero.
// Logarithms, exponentials and the short notation keep their caches in the world.
class BigNumber {
 public:
  class BigNumberException : public std::runtime_error {
   public:
    explicit BigNumberException(const std::string& message = "") : std::runtime_error(message) {}
  };

  static constexpr int kDefaultPlaces = 4;
  // The least `places` of a division that names none.
  static constexpr int kMinPrecision = 10000;

  BigNumber() = default;
  template <std::signed_integral Integer>
  BigNumber(Integer value) {
    SetFromLong(*this, value);
  }
  BigNumber(float value);   // to 7 significant digits
  BigNumber(double value);  // to 15 significant digits
  BigNumber(std::string_view text) { SetFromString(*this, text); }
  BigNumber(const std::string& text) : BigNumber(std::string_view(text)) {}
  template <size_t Length>
  BigNumber(const char (&text)[Length]) : BigNumber(std::string_view(text)) {}

  // Decimal ("-1.5e3", "1,5"), hexadecimal ("0x1ff") or binary ("%101"). Decimal text with a stray
  // character reads as zero; a malformed exponent or hexadecimal digit throws.
  static void SetFromString(BigNumber& atm, std::string_view value);
  static void SetFromHexString(BigNumber& atm, std::string_view hexvalue);
  static void SetFromBinaryString(BigNumber& atm, std::string_view binvalue);
  static void SetFromDouble(BigNumber& atm, double doubleValue) { atm = doubleValue; }
  static void SetFromLong(BigNumber& atm, int64_t mm);
  static void SetZero(BigNumber& mm) { mm = {}; }
  static void Copy(const BigNumber& src, BigNumber& dst) { dst = src; }

  int Signum() const { return signum; }
  int Exponent() const { return exponent; }
  bool IsZero() const { return signum == 0; }
  static bool IsInteger(const BigNumber& atmp) { return atmp.IsZero() || atmp.exponent >= atmp.dataLength; }
  static int SignificantDigits(const BigNumber& atm) { return atm.dataLength; }
  static int Digits(const BigNumber& atm);
  static int MaxDigits(const BigNumber& a, const BigNumber& b);

  static int Compare(const BigNumber& ltmp, const BigNumber& rtmp);
  friend bool operator==(const BigNumber& a, const BigNumber& b) { return Compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b) { return Compare(a, b) <=> 0; }

  BigNumber Neg() const;
  BigNumber Abs() const;
  BigNumber Round(int places) const;
  BigNumber Floor() const;
  BigNumber Ceil() const;
  // This number times 10^count.
  BigNumber Shifted(int64_t count) const;

  friend BigNumber operator+(const BigNumber& c1, const BigNumber& c2);
  friend BigNumber operator-(const BigNumber& c1, const BigNumber& c2);
  friend BigNumber operator*(const BigNumber& c1, const BigNumber& c2);
  friend BigNumber operator/(const BigNumber& c1, const BigNumber& c2);
  // Multiplies by the single-precision reciprocal, so 10 / 5.0f is 2.00000002980232.
  friend BigNumber operator/(const BigNumber& c1, std::same_as<float> auto c2) {
    return c1 * static_cast<double>(1.0f / c2);
  }
  // The quotient, to `places` plus as many digits as the dividend is longer than the divisor.
  BigNumber DividedBy(const BigNumber& divisor, int places) const;
  BigNumber Rez(int places = kDefaultPlaces) const;

  BigNumber Sqrt(int places = kDefaultPlaces) const;
  BigNumber Pow(int exp, int places = kDefaultPlaces) const;
  BigNumber Pow(const BigNumber& exp, int places = kDefaultPlaces) const;
  // Without this, a real exponent would be cut to an int.
  BigNumber Pow(std::floating_point auto exp, int places = kDefaultPlaces) const { return Pow(BigNumber(exp), places); }
  BigNumber Exp(int places = kDefaultPlaces) const;
  BigNumber Log(int places = kDefaultPlaces) const;
  BigNumber Log10(int places = kDefaultPlaces) const;
  static void CalculatePiAGM(BigNumber& outv, int places);
  static void CalculatePiMachin(BigNumber& outv, int places);

  // The same operations, writing into a result. Abs, Floor and Ceil take the destination first.
  static void Abs(BigNumber& d, const BigNumber& s) { d = s.Abs(); }
  static void Floor(BigNumber& dst, const BigNumber& src) { dst = src.Floor(); }
  static void Ceil(BigNumber& dst, const BigNumber& src) { dst = src.Ceil(); }
  static void Neg(const BigNumber& s, BigNumber& d) { d = s.Neg(); }
  static void Round(const BigNumber& src, BigNumber& dst, int places) { dst = src.Round(places); }
  static void Add(const BigNumber& src, const BigNumber& dst, BigNumber& result) { result = src + dst; }
  static void Sub(const BigNumber& src, const BigNumber& dst, BigNumber& result) { result = src - dst; }
  static void Mul(const BigNumber& aa, const BigNumber& bb, BigNumber& rr) { rr = aa * bb; }
  // By convolution, however short the operands are.
  static void FastMul(const BigNumber& aa, const BigNumber& bb, BigNumber& rr);
  static void Div(const BigNumber& aa, const BigNumber& bb, BigNumber& rr) { rr = aa / bb; }
  static void Div(const BigNumber& aa, const BigNumber& bb, BigNumber& rr, int places) {
    rr = aa.DividedBy(bb, places);
  }
  static void Reziprocal(const BigNumber& src, BigNumber& dst, int places) { dst = src.Rez(places); }
  static void Sqrt(const BigNumber& src, BigNumber& dst, int places) { dst = src.Sqrt(places); }
  static void IntPow(int places, const BigNumber& src, int mexp, BigNumber& dst) { dst = src.Pow(mexp, places); }
  static void Power(const BigNumber& xx, const BigNumber& yy, BigNumber& rr, int places) { rr = xx.Pow(yy, places); }
  static void Exp(const BigNumber& src, BigNumber& dst, int places) { dst = src.Exp(places); }
  static void Log(const BigNumber& src, BigNumber& dst, int places) { dst = src.Log(places); }
  static void Log10(const BigNumber& src, BigNumber& dst, int places) { dst = src.Log10(places); }

  std::string FullString() const { return ToFullString(*this); }
  std::string IntString() const { return ToIntString(*this); }
  std::string ExpString() const { return ToExpString(*this, -1); }
  static std::string ToFullString(const BigNumber& atm);
  static std::string ToIntString(const BigNumber& atm);
  // "1.2345E+2", with `digits` decimals, or with all of them when `digits` is negative.
  static std::string ToExpString(const BigNumber& atm, int digits);
  static double ExpStringToDouble(std::string_view src);
  float ToFloat() const;
  double ToDouble() const;

  // "1.23M": at most `digit` integer digits, then `precision` decimals, cut.
  std::string ToString() const { return ToShortString(3, 2); }
  std::string ToShortString(int digit, int precision) const;
  static std::string ToShortString(std::string_view str, int digit, int precision);
  // Brings the letter codes of up to `charLen` letters into use, for reading too.
  static void InitNumberCodes(int charLen);
  // An unknown suffix reads as zero.
  static BigNumber FromShortString(std::string_view shortStr);
  // 100 x aa / bb, good to about four digits.
  static float Percent(const BigNumber& aa, const BigNumber& bb);

  // Writes a tour of the operations.
  static void DoTest(std::ostream& console);

 private:
  // Two decimal digits to a byte, the most significant first.
  using Pairs = std::vector<uint8_t>;

  // signum x 0.pairs x 10^exponent, in canonical form.
  static BigNumber Normalize(int signum, Pairs pairs, int64_t exponent);
  static BigNumber FromDigits(int signum, std::string_view digits, int64_t exponent);
  static BigNumber FromDecimalText(std::string text);
  static int CompareMagnitudes(const BigNumber& a, const BigNumber& b);

  int DigitAt(int64_t index) const;
  // The first `count` digits, filled up with zeros.
  std::string LeadingDigits(int64_t count) const;
  // The digits as they stand under a larger exponent.
  Pairs Scale(int64_t toExponent) const;
  BigNumber Truncated(int64_t digits) const;

  // Canonical form: the first and last digits are not 0; zero has exponent 0 and the one digit 0.
  int8_t signum = 0;
  int exponent = 0;
  Pairs mantissa = {0};
  int dataLength = 1;
};

}  // namespace korvel::BigNumbers
