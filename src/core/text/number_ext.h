#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/text/composite_format.h"

namespace korvel::NumberExt {

// The short form of an amount: at most `digit` integer digits, `precision` decimals (cut, never rounded)
// and a suffix, as in "1.23M". An int has no decimals, nor has any number below 1000.
std::string ToShortString(int value, int digit = 3);
std::string ToShortString(int64_t value, int digit = 3, int precision = 2);
std::string ToShortString(float value, int digit = 3, int precision = 2);
std::string ToShortString(double value, int digit = 3, int precision = 2);
std::string ToShortString(std::string_view str, int digit = 4, int precision = 0);

// A whole number of up to 18 digits.
double RandomValue();

// Allows white space, a sign at either end, parentheses, thousands separators, a currency sign and an exponent.
bool IsNumeric(std::string_view expression);

template <class T>
  requires std::is_arithmetic_v<T>
bool IsNumeric(T expression) {
  return IsNumeric(ToText(expression));
}

template <class T>
bool IsNumeric(const std::optional<T>& expression) {
  return expression && IsNumeric(*expression);
}

}  // namespace korvel::NumberExt
