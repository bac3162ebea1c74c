// BigNumber to and from text and machine numbers.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/big_number/big_number.h"
#include "core/text/ascii.h"

namespace korvel::BigNumbers {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr std::string_view kHexDigits = "0123456789abcdef";

// A binary fraction is cut to the decimal digits its type can vouch for, one of them before the
// point: 0.1f gives 1.000000e-01 and so exactly 0.1. Infinity and NaN give a default number.
BigNumber FromReal(double value, int digits) {
  return std::isfinite(value) ? BigNumber(fmt::format("{:.{}e}", value, digits - 1)) : BigNumber();
}

// Accepts a number only if it fills the whole trimmed text, so 12abc and empty text throw.
template <class Number>
Number ParseWhole(std::string_view text) {
  text = ascii::Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc::result_out_of_range) throw std::out_of_range("The number is too large or too small");
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("The text is not a number");
  return number;
}

template <class Real>
Real ToReal(const BigNumber& number) {
  const std::string text = number.ExpString();
  Real value{};
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) return value;
  // Reached when the value is out of the type's range, and the exponent tells which way: as a
  // double, 1E+400 becomes a signed infinity and 1E-400 becomes 0.
  return number.Exponent() > 0 ? static_cast<Real>(number.Signum()) * std::numeric_limits<Real>::infinity() : 0;
}

struct RadixValue {
  BigNumber value;
  BigNumber weight;  // radix ^ number of digits
};

// Reads by halves, so that long text costs a few long products and not one for every digit.
RadixValue ReadInRadix(std::string_view digits, int radix) {
  // Sixteen to the 15th is 2^60, which an int64_t holds; one more hexadecimal digit would take the
  // weight past its limit.
  constexpr size_t kDigitsInOneWord = 15;
  if (digits.size() > kDigitsInOneWord) {
    const RadixValue high = ReadInRadix(digits.substr(0, digits.size() / 2), radix);
    const RadixValue low = ReadInRadix(digits.substr(digits.size() / 2), radix);
    // The low half's weight moves the high half into place, so an uneven split is fine: 17 binary
    // digits split into 8 and 9, and the high half is multiplied by 512.
    return {high.value * low.weight + low.value, high.weight * low.weight};
  }
  int64_t value = 0;
  int64_t weight = 1;
  for (const char digit : digits) {
    const size_t worth = kHexDigits.find(digit);
    if (worth == std::string_view::npos) throw BigNumber::BigNumberException("illegal input string");
    value = value * radix + static_cast<int64_t>(worth);
    weight *= radix;
  }
  return {value, weight};
}

}  // namespace

BigNumber::BigNumber(float value) : BigNumber(FromReal(value, kFloatDigits)) {}

BigNumber::BigNumber(double value) : BigNumber(FromReal(value, kDoubleDigits)) {}

// Packs two digits into a pair and reads them as a fraction times a power of ten: 123 with
// exponent 3 gives 12 30, or 0.1230 x 10^3. An odd last digit goes to the tens place.
BigNumber BigNumber::FromDigits(int signum, std::string_view digits, int64_t exponent) {
  Pairs pairs((digits.size() + 1) / 2);
  for (size_t i = 0; i < digits.size(); ++i) pairs[i / 2] += (digits[i] - '0') * (i % 2 == 0 ? 10 : 1);
  return Normalize(signum, std::move(pairs), exponent);
}

// Moves the point in front of the digits: 12.5e3 has exponent 3, plus 2 digits before the point,
// and becomes 0.125 x 10^5. Stray characters among the digits give a default number, but a
// malformed exponent throws.
BigNumber BigNumber::FromDecimalText(std::string text) {
  int64_t exponent = 0;
  if (const size_t mark = text.find('e'); mark != std::string::npos && mark > 0) {
    exponent = ParseWhole<int32_t>(std::string_view(text).substr(mark + 1));
    text.resize(mark);
  }
  const bool negative = std::erase(text, '+') == 0 && std::erase(text, '-') > 0;
  exponent += static_cast<int64_t>(std::min(text.find_first_of(".,"), text.size()));
  std::erase_if(text, [](char c) { return c == '.' || c == ','; });
  return std::ranges::all_of(text, ascii::IsDigit) ? FromDigits(negative ? -1 : 1, text, exponent) : BigNumber();
}

void BigNumber::SetFromString(BigNumber& atm, std::string_view value) {
  SetZero(atm);
  std::string text(ascii::Trim(value));
  std::ranges::transform(text, text.begin(), ascii::ToLower);
  if (const size_t hex = text.find("0x"); hex != std::string::npos) {
    SetFromHexString(atm, text.substr(hex + 2));
  } else if (const size_t binary = text.find('%'); binary != std::string::npos) {
    SetFromBinaryString(atm, text.substr(binary + 1));
  } else {
    atm = FromDecimalText(std::move(text));
  }
}

void BigNumber::SetFromHexString(BigNumber& atm, std::string_view hexvalue) { atm = ReadInRadix(hexvalue, 16).value; }

void BigNumber::SetFromBinaryString(BigNumber& atm, std::string_view binvalue) { atm = ReadInRadix(binvalue, 2).value; }

void BigNumber::SetFromLong(BigNumber& atm, int64_t mm) {
  // Going through text avoids negating the least int64_t, which has no positive counterpart.
  const std::string digits = std::to_string(mm).substr(mm < 0 ? 1 : 0);
  atm = FromDigits(mm < 0 ? -1 : 1, digits, std::ssize(digits));
}

// Past the stored digits it goes on with zeros: 0.12 x 10^4 asked for 4 digits gives 1200.
std::string BigNumber::LeadingDigits(int64_t count) const {
  std::string digits(count, '0');
  for (int i = 0; i < std::min<int64_t>(count, dataLength); ++i) digits[i] = static_cast<char>('0' + DigitAt(i));
  return digits;
}

// With digits 125, exponent 5 gives 12500, exponent 1 gives 1.25 and exponent -2 gives 0.00125.
std::string BigNumber::ToFullString(const BigNumber& atm) {
  if (atm.exponent >= atm.dataLength) return ToIntString(atm);
  std::string text = atm.LeadingDigits(atm.dataLength);
  if (atm.exponent > 0) {
    text.insert(atm.exponent, ".");
  } else {
    text = "0." + std::string(-int64_t{atm.exponent}, '0') + text;
  }
  return atm.signum < 0 ? "-" + text : text;
}

std::string BigNumber::ToIntString(const BigNumber& atm) {
  if (atm.exponent < 1) return "0";
  return (atm.signum < 0 ? "-" : "") + atm.LeadingDigits(atm.exponent);
}

std::string BigNumber::ToExpString(const BigNumber& atm, int digits) {
  if (atm.IsZero() && digits < 0) return "0.0E+0";
  const BigNumber shown = digits < 0 ? atm : atm.Round(digits);
  std::string text = shown.LeadingDigits(digits < 0 ? shown.dataLength : int64_t{digits} + 1);
  if (text.size() > 1) text.insert(1, ".");
  // The stored point stands before the first digit and the shown one after it, hence the 1 less.
  // The rounded number's exponent is used, as a carry may have raised it.
  return fmt::format("{}{}E{:+}", shown.signum < 0 ? "-" : "", text, shown.IsZero() ? 0 : int64_t{shown.exponent} - 1);
}

double BigNumber::ExpStringToDouble(std::string_view src) { return ParseWhole<double>(src); }

float BigNumber::ToFloat() const { return ToReal<float>(*this); }

double BigNumber::ToDouble() const { return ToReal<double>(*this); }

}  // namespace korvel::BigNumbers
