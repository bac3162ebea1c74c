#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace korvel {

// A value for a placeholder.
struct FormatValue {
  FormatValue(std::string_view text) : value(std::string(text)) {}
  FormatValue(const std::string& text) : value(text) {}
  FormatValue(const char* text) : value(std::string(text)) {}
  FormatValue(char letter) : value(std::string(1, letter)) {}
  FormatValue(bool flag) : value(std::string(flag ? "True" : "False")) {}
  FormatValue(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatValue(float number) : value(number) {}
  FormatValue(double number) : value(number) {}

  std::variant<std::string, int64_t, float, double> value;
};

// The text of a value. Without a format a real number is as short as can be (1.5, 3); with one, it is grouped and
// pointed as the current culture writes numbers.
// Number formats: "F2" (decimals), "N0" (decimals and thousands separators), "D3" (least digits) and
// pictures such as "00", "0.0" and "#,0.##". Halves round away from zero.
std::string ToText(const FormatValue& value, std::string_view format = "");

// Fills "{0}", "{1:N0}" and "{2,5}" (padded to a width); "{{" and "}}" are braces. Patterns come from
// translations and servers, so a placeholder that cannot be filled is left standing.
std::string CompositeFormat(std::string_view pattern, std::span<const FormatValue> values);

}  // namespace korvel
