#include "core/text/composite_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/big_number/big_number.h"
#include "core/text/ascii.h"
#include "engine/text/number_culture.h"

namespace korvel {
namespace {

using BigNumbers::BigNumber;

// Widths and digit counts beyond this are mistakes, and must not fill the memory.
constexpr int kLargestCount = 99;

struct NumberStyle {
  int leastIntegerDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

std::optional<int> ParseCount(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return count >= -kLargestCount && count <= kLargestCount ? std::optional(count) : std::nullopt;
}

std::optional<NumberStyle> ParsePicture(std::string_view picture) {
  if (picture.size() > kLargestCount || picture.find_first_not_of("0#,.") != std::string_view::npos)
    return std::nullopt;
  const std::string_view integer = picture.substr(0, picture.find('.'));
  const std::string_view fraction = picture.substr(std::min(integer.size() + 1, picture.size()));
  return NumberStyle{.leastIntegerDigits = std::max(1, static_cast<int>(std::ranges::count(integer, '0'))),
                     .leastDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
                     .mostDecimals = static_cast<int>(fraction.size()),
                     .grouped = integer.find(',') != std::string_view::npos};
}

std::optional<NumberStyle> ParseStyle(std::string_view format) {
  if (format.empty()) return std::nullopt;
  const char kind = ascii::ToUpper(format.front());
  if (kind != 'F' && kind != 'N' && kind != 'D') return ParsePicture(format);
  const int count = format.size() > 1 ? ParseCount(format.substr(1)).value_or(-1) : kind == 'D' ? 1 : 2;
  if (count < 0) return std::nullopt;
  if (kind == 'D') return NumberStyle{.leastIntegerDigits = std::max(count, 1)};
  return NumberStyle{.leastDecimals = count, .mostDecimals = count, .grouped = kind == 'N'};
}

// Rounds in decimal, so that 1e11f is a 1 and eleven zeros, and 2.675 goes up.
std::string Styled(const BigNumber& number, const NumberStyle& style) {
  const BigNumber units = (number.Abs().Shifted(style.mostDecimals) + BigNumber(5).Shifted(-1)).Floor();
  std::string digits = fmt::format("{:0>{}}", units.IntString(), style.leastIntegerDigits + style.mostDecimals);
  int decimals = style.mostDecimals;
  for (; decimals > style.leastDecimals && digits.back() == '0'; --decimals) digits.pop_back();

  const size_t point = digits.size() - decimals;
  const engine::NumberCulture& culture = engine::CurrentCulture();
  std::string text = style.grouped ? culture.Grouped(digits.substr(0, point)) : digits.substr(0, point);
  if (decimals > 0) text += culture.decimalSeparator + digits.substr(point);
  return number.Signum() < 0 && !units.IsZero() ? "-" + text : text;
}

std::string TextOf(const std::string& text, std::string_view /*format*/) { return text; }

template <class Number>
std::string TextOf(Number number, std::string_view format) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  const std::string shortest = number == 0 ? "0" : fmt::format("{}", number);
  const std::optional<NumberStyle> style = ParseStyle(format);
  return style ? Styled(shortest, *style) : shortest;
}

// Fills "index[,width][:format]".
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatValue> values) {
  const std::string_view head = placeholder.substr(0, placeholder.find(':'));
  const std::string_view format = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
  const size_t comma = head.find(',');
  const std::optional<int> index = ParseCount(ascii::Trim(head.substr(0, comma)));
  const std::optional<int> width =
      comma == std::string_view::npos ? 0 : ParseCount(ascii::Trim(head.substr(comma + 1)));
  if (!index || !width || *index < 0 || *index >= std::ssize(values)) return std::nullopt;

  const std::string text = ToText(values[*index], format);
  const std::string padding(std::max<ptrdiff_t>(std::abs(*width) - std::ssize(text), 0), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string ToText(const FormatValue& value, std::string_view format) {
  return std::visit([format](const auto& held) { return TextOf(held, format); }, value.value);
}

std::string CompositeFormat(std::string_view pattern, std::span<const FormatValue> values) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const std::string_view rest = pattern.substr(i);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += pattern[++i];
      continue;
    }
    const size_t close = rest.front() == '{' ? rest.find_first_of("{}", 1) : std::string_view::npos;
    const bool isPlaceholder = close != std::string_view::npos && rest[close] == '}';
    if (const auto filled = isPlaceholder ? Fill(rest.substr(1, close - 1), values) : std::nullopt) {
      text += *filled;
      i += close;
    } else {
      text += rest.front();
    }
  }
  return text;
}

}  // namespace korvel
