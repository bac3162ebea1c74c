#include "core/text/number_ext.h"

#include <algorithm>
#include <cmath>

#include "core/text/ascii.h"
#include "core/text/short_form.h"
#include "engine/base/random_source.h"

namespace korvel::NumberExt {
namespace {

constexpr int kMaxCharDigit = 2;
constexpr int kSmallestWithDecimals = 1000;
constexpr std::string_view kCurrencySign = "¤";

template <class Number>
std::string ShortFormOf(Number value, int digit, int precision) {
  if (!std::isfinite(value)) return ToText(value);
  const bool small = value < kSmallestWithDecimals && value > -kSmallestWithDecimals;
  return ToShortString(ToText(value, "F0"), digit, small ? 0 : precision);
}

// Takes pieces off the front of a text.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  bool AtEnd() const { return rest.empty(); }
  bool Take(std::string_view piece) { return rest.starts_with(piece) && Skip(piece.size()); }
  bool TakeSign() { return Take("+") || Take("-"); }
  bool TakeAnyOf(std::string_view characters) {
    return Skip(std::min(rest.find_first_not_of(characters), rest.size()));
  }
  bool TakeDigits() { return TakeAnyOf("0123456789"); }
  void SkipSpace() { TakeAnyOf(" \t\n\v\f\r"); }

  bool TakeMagnitude() {
    bool digits = TakeDigits();
    if (digits) TakeAnyOf("0123456789,");
    if (Take(".")) digits |= TakeDigits();
    if (!Take("e") && !Take("E")) return digits;
    TakeSign();
    return digits && TakeDigits();
  }

 private:
  bool Skip(size_t count) {
    rest.remove_prefix(count);
    return count > 0;
  }

  std::string_view rest;
};

}  // namespace

std::string ToShortString(int value, int digit) { return ToShortString(std::to_string(value), digit, 0); }

std::string ToShortString(int64_t value, int digit, int precision) { return ShortFormOf(value, digit, precision); }

std::string ToShortString(float value, int digit, int precision) { return ShortFormOf(value, digit, precision); }

std::string ToShortString(double value, int digit, int precision) { return ShortFormOf(value, digit, precision); }

std::string ToShortString(std::string_view str, int digit, int precision) {
  if (digit < short_form::kGroupSize) return std::string(str);
  const auto [number, groups] = short_form::Abbreviate(str, digit, precision, engine::CurrentCulture());
  return number + short_form::Code(std::min(groups, short_form::CodeCount(kMaxCharDigit) - 1));
}

double RandomValue() {
  constexpr int64_t kLowSpan = 100'000'000;
  const int64_t high = engine::Chance().Int(0, INT32_MAX);
  const int64_t low = engine::Chance().Int(0, INT32_MAX);
  return static_cast<double>(high * kLowSpan + low % kLowSpan);
}

bool IsNumeric(std::string_view expression) {
  expression = ascii::Trim(expression);
  if (expression == "NaN" || expression == "Infinity" || expression == "-Infinity") return true;

  Scanner text(expression);
  bool currency = text.Take(kCurrencySign);
  const bool parenthesis = text.Take("(");
  const bool sign = parenthesis || text.TakeSign();
  currency = currency || text.Take(kCurrencySign);
  if (currency) text.SkipSpace();
  if (!text.TakeMagnitude()) return false;

  text.SkipSpace();
  currency = currency || text.Take(kCurrencySign);
  if (parenthesis && !text.Take(")")) return false;
  if (!sign) text.TakeSign();
  text.SkipSpace();
  if (!currency) text.Take(kCurrencySign);
  return text.AtEnd();
}

}  // namespace korvel::NumberExt
