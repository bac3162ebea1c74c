#include "core/text/short_form.h"

#include <algorithm>
#include <array>

namespace korvel::short_form {
namespace {

constexpr std::array<std::string_view, 5> kNamedCodes = {"", "K", "M", "B", "T"};
constexpr int kLetters = 26;
constexpr int kShortestLetterCode = 2;

}  // namespace

int64_t DroppedGroups(int64_t integerLength, int digit) {
  return integerLength <= digit ? 0 : (integerLength - digit + kGroupSize - 1) / kGroupSize;
}

std::string Join(std::string_view integerDigits, std::string_view decimals, int precision,
                 const engine::NumberCulture& culture) {
  std::string text = culture.Grouped(integerDigits);
  if (precision > 0) {
    decimals = decimals.substr(0, precision);
    text.append(".").append(decimals).append(precision - decimals.size(), '0');
  }
  return text;
}

Abbreviation Abbreviate(std::string_view plainText, int digit, int precision, const engine::NumberCulture& culture) {
  const std::string sign = plainText.starts_with('-') ? "-" : "";
  plainText.remove_prefix(sign.size());
  const std::string_view integer = plainText.substr(0, plainText.find('.'));
  const std::string_view fraction = plainText.substr(std::min(integer.size() + 1, plainText.size()));

  const int64_t groups = DroppedGroups(std::ssize(integer), digit);
  const size_t kept = integer.size() - groups * kGroupSize;
  const std::string decimals = std::string(integer.substr(kept)).append(fraction);
  return {sign + Join(integer.substr(0, kept), decimals, precision, culture), groups};
}

std::string Code(int64_t index) {
  if (index < std::ssize(kNamedCodes)) return std::string(kNamedCodes.at(index));
  int length = kShortestLetterCode;
  while (index >= CodeCount(length)) ++length;
  index -= CodeCount(length - 1);
  std::string code(length, 'a');
  for (auto letter = code.rbegin(); letter != code.rend(); ++letter, index /= kLetters) {
    *letter = static_cast<char>('a' + index % kLetters);
  }
  return code;
}

int64_t CodeCount(int maxLetters) {
  int64_t count = kNamedCodes.size();
  int64_t ofOneLength = kLetters;
  for (int length = kShortestLetterCode; length <= maxLetters; ++length) {
    ofOneLength *= kLetters;
    count += ofOneLength;
  }
  return count;
}

std::optional<int64_t> IndexOfCode(std::string_view code, int maxLetters) {
  if (const auto named = std::ranges::find(kNamedCodes, code); named != kNamedCodes.end()) {
    return named - kNamedCodes.begin();
  }
  if (std::ssize(code) < kShortestLetterCode || std::ssize(code) > maxLetters) return std::nullopt;
  int64_t offset = 0;
  for (const char letter : code) {
    if (letter < 'a' || letter > 'z') return std::nullopt;
    offset = offset * kLetters + (letter - 'a');
  }
  return CodeCount(static_cast<int>(code.size()) - 1) + offset;
}

}  // namespace korvel::short_form
