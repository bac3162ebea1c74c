#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Unsigned arithmetic on fractions 0.p1 p2 p3 ... in base 100.
namespace korvel::BigNumbers::digit_pairs {

inline constexpr int kBase = 100;
// From this many pairs in both operands, the convolution beats the schoolbook product.
inline constexpr size_t kFastMulThreshold = 48;

using Pairs = std::vector<uint8_t>;
using View = std::span<const uint8_t>;

// Drops the first decimal digit.
void ShiftLeftOneDigit(Pairs& pairs);

// total += sign x term, with the term starting at pair `offset`. The result must lie in [0, 1).
void Accumulate(Pairs& total, View term, int sign, size_t offset = 0);

// The exact product, as long as both operands together.
Pairs Multiply(View a, View b);
Pairs SchoolbookMul(View a, View b);
Pairs FastMulFFT(View a, View b);

// The quotient's integer part, then up to `count` pairs of its fraction. The divisor starts with 50 or more.
Pairs Divide(View dividend, View divisor, size_t count);

}  // namespace korvel::BigNumbers::digit_pairs
