#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/number_culture.h"

// The rules that ordinary and big numbers share for "1.23M".
namespace korvel::short_form {

// A number is never cut to fewer integer digits than one whole group.
inline constexpr int kGroupSize = 3;

// How many groups must go from an integer part of that length to leave at most `digit` digits.
int64_t DroppedGroups(int64_t integerLength, int digit);

// "1234" and "5" with precision 2 give "1,234.50", grouped as the culture groups. Decimals are cut, never rounded.
std::string Join(std::string_view integerDigits, std::string_view decimals, int precision,
                 const engine::NumberCulture& culture);

struct Abbreviation {
  std::string number;
  int64_t droppedGroups = 0;
};
Abbreviation Abbreviate(std::string_view plainText, int digit, int precision, const engine::NumberCulture& culture);

// The codes run "", K, M, B, T, aa ... zz, aaa ...; code k stands for 1000^k.
std::string Code(int64_t index);
// How many codes there are up to and including those of `maxLetters` letters.
int64_t CodeCount(int maxLetters);
std::optional<int64_t> IndexOfCode(std::string_view code, int maxLetters);

}  // namespace korvel::short_form
