// How a BigNumber is shown to the player, and read back.
#include <algorithm>

#include "core/big_number/big_number.h"
#include "core/text/ascii.h"
#include "core/text/short_form.h"
#include "engine/world_local.h"

namespace korvel::BigNumbers {
namespace {

// Longer codes come into use, one length at a time, when a number needs them.
struct CodesInUse {
  int MaxCharDigit = 2;
};
engine::WorldLocal<CodesInUse> codesInUse;

// Whatever the device, so that FromShortString reads back what ToShortString wrote.
const engine::NumberCulture kInvariant;

std::string Suffix(int64_t groups) {
  const int& letters = codesInUse->MaxCharDigit;
  if (groups >= short_form::CodeCount(letters)) BigNumber::InitNumberCodes(letters + 1);
  if (groups >= short_form::CodeCount(letters)) throw std::out_of_range("The number is beyond the suffix codes");
  return short_form::Code(groups);
}

}  // namespace

void BigNumber::InitNumberCodes(int charLen) {
  // An exponent has 32 bits, so no number needs a longer code.
  constexpr int kLongestCode = 7;
  codesInUse->MaxCharDigit = std::clamp(charLen, codesInUse->MaxCharDigit, kLongestCode);
}

// Writes out only the digits that are shown: the whole number may have billions.
std::string BigNumber::ToShortString(int digit, int precision) const {
  if (digit < short_form::kGroupSize) return FullString();
  const int64_t groups = short_form::DroppedGroups(exponent, digit);
  const BigNumber scaled = Shifted(-groups * short_form::kGroupSize);
  const BigNumber shown = scaled.Truncated(int64_t{scaled.exponent} + std::max(precision, 0));
  return short_form::Abbreviate(shown.FullString(), digit, precision, kInvariant).number + Suffix(groups);
}

std::string BigNumber::ToShortString(std::string_view str, int digit, int precision) {
  if (digit < short_form::kGroupSize) return std::string(str);
  const auto [number, groups] = short_form::Abbreviate(str, digit, precision, kInvariant);
  return number + Suffix(groups);
}

BigNumber BigNumber::FromShortString(std::string_view shortStr) {
  const size_t lastDigit = shortStr.find_last_of("0123456789");
  if (lastDigit == std::string_view::npos) return {};
  std::string number(shortStr.substr(0, lastDigit + 1));
  std::string suffix(shortStr.substr(lastDigit + 1));
  if (suffix.empty()) return number;
  if (suffix.size() == 1) suffix[0] = ascii::ToUpper(suffix[0]);

  const std::optional<int64_t> groups = short_form::IndexOfCode(suffix, codesInUse->MaxCharDigit);
  if (!groups) return {};
  std::erase(number, ',');
  return BigNumber(number).Shifted(*groups * short_form::kGroupSize);
}

float BigNumber::Percent(const BigNumber& aa, const BigNumber& bb) {
  constexpr int kKeptDigits = 4;
  constexpr float kNegligible = 0.0001f;
  if (bb.IsZero()) throw BigNumberException("Division by Zero");
  if (aa.IsZero()) return 0;
  if (int64_t{bb.exponent} - aa.exponent >= kKeptDigits) return kNegligible;

  const int64_t dropped = std::max<int64_t>(int64_t{aa.exponent} - kKeptDigits, 0);
  const BigNumber part = aa.Shifted(2 - dropped);
  const BigNumber whole = bb.Shifted(-dropped);
  // Cut to an integer, such a divisor would be zero.
  if (whole.exponent < 1) return static_cast<float>(part.ToDouble() / whole.ToDouble());
  return part.Truncated(part.exponent).ToFloat() / whole.Truncated(whole.exponent).ToFloat();
}

}  // namespace korvel::BigNumbers
