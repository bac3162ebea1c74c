/*
 * Multiplies, divides and adds digit strings held as base-100 pairs, the most significant first.
 * Multiply picks a method by the shorter operand: row by row, or by convolution through the real
 * transform, which hands operands too long for exact rounding back to Multiply in halves. Row-wise
 * multiplication and division share one step that adds a multiple of a number to a window of
 * pairs. Nothing is kept between calls.
 */
#include "core/big_number/digit_pairs.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/big_number/real_transform.h"

namespace korvel::BigNumbers::digit_pairs {
namespace {

constexpr int kLimbBase = kBase * kBase;
// Up to here the transform's rounding error stays far below half a limb, even on all nines.
constexpr size_t kLongestExactConvolution = size_t{1} << 19;

// Pairs past the end of a fraction are zeros.
int At(View pairs, size_t index) { return index < pairs.size() ? pairs[index] : 0; }

std::vector<double> Spectrum(View pairs, size_t length) {
  std::vector<double> limbs(length);
  for (size_t i = 0; i < pairs.size(); i += 2) limbs[i / 2] = pairs[i] * kBase + At(pairs, i + 1);
  M_rdft(Transform::Forward, limbs);
  return limbs;
}

Pairs MultiplyInHalves(View longer, View other) {
  const size_t half = longer.size() / 2;
  Pairs product = Multiply(longer.first(half), other);
  Accumulate(product, Multiply(longer.subspan(half), other), +1, half);
  return product;
}

// window += factor x divisor, where the window is one pair longer. Returns what overflows it.
int AddMultiple(std::span<uint8_t> window, View divisor, int factor) {
  // Keeps the sum from going negative, so that / and % round down.
  constexpr int kBias = 2 * kBase;
  int carry = 0;
  for (size_t i = window.size(); i-- > 0;) {
    // The window's first pair takes only the carry. The bias is a whole number of hundreds, taken
    // out of the carry again: a true sum of -5 becomes 19995, which leaves 95 and carries 199 -
    // 200 = -1.
    const int sum = window[i] + carry + (i > 0 ? factor * divisor[i - 1] : 0) + kBias * kBase;
    window[i] = static_cast<uint8_t>(sum % kBase);
    carry = sum / kBase - kBias;
  }
  return carry;
}

// Takes the divisor out of the window as often as it fits.
int NextQuotientPair(std::span<uint8_t> window, View divisor) {
  // The estimate from the leading pairs is never too small, so only adding back is needed. For
  // window 1 52 99 96 and divisor 50 99 99, 15299 / 5099 gives 3; taking out 3 x 509999 leaves -1,
  // so the divisor is added back once and the pair is 2.
  const int leading = window[0] * kLimbBase + window[1] * kBase + At(window, 2);
  int pair = std::min(leading / (divisor[0] * kBase + At(divisor, 1)), kBase - 1);
  for (int overflow = AddMultiple(window, divisor, -pair); overflow < 0; --pair) {
    overflow += AddMultiple(window, divisor, 1);
  }
  return pair;
}

}  // namespace

void ShiftLeftOneDigit(Pairs& pairs) {
  // Going forward, each pair is read by its left neighbour before it changes: 12 34 becomes 23 40.
  for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = static_cast<uint8_t>(pairs[i] % 10 * 10 + At(pairs, i + 1) / 10);
}

void Accumulate(Pairs& total, View term, int sign, size_t offset) {
  const size_t end = offset + term.size();
  total.resize(std::max(total.size(), end));
  int carry = 0;
  for (size_t i = end; i-- > 0;) {
    // The added base keeps the sum at 0 or more even after a borrow: 10 - 30 gives 80 and carries
    // -1.
    const int sum = total[i] + carry + (i >= offset ? sign * term[i - offset] : 0) + kBase;
    total[i] = static_cast<uint8_t>(sum % kBase);
    carry = sum / kBase - 1;
  }
}

Pairs Multiply(View a, View b) {
  if (a.size() < b.size()) std::swap(a, b);
  return b.size() < kFastMulThreshold ? SchoolbookMul(b, a) : FastMulFFT(a, b);
}

Pairs SchoolbookMul(View a, View b) {
  Pairs product(a.size() + b.size());
  for (size_t i = a.size(); i-- > 0;) AddMultiple(std::span(product).subspan(i, b.size() + 1), b, a[i]);
  return product;
}

Pairs FastMulFFT(View a, View b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() > kLongestExactConvolution) return MultiplyInHalves(a, b);
  // Two pairs share a limb, so at least half the room stays empty and the cyclic convolution
  // cannot wrap: 48 by 48 pairs make 47 terms in a length of 64.
  const size_t length = std::bit_ceil(std::max(a.size(), kShortestTransform));
  std::vector<double> limbs = Spectrum(a, length);
  MultiplySpectra(limbs, Spectrum(b, length));
  M_rdft(Transform::Backward, limbs);

  // Limb i of the convolution is limb i + 1 of the product, and the last carry leads.
  Pairs product(2 * length);
  const double scale = 2.0 / static_cast<double>(length);
  // Needs 64 bits, as one term may sum 2^18 products of nearly 10^8 each.
  int64_t carry = 0;
  for (size_t i = length; i-- > 0;) {
    if (i > 0) carry += std::llround(limbs[i - 1] * scale);
    product[2 * i] = static_cast<uint8_t>(carry % kLimbBase / kBase);
    product[2 * i + 1] = static_cast<uint8_t>(carry % kBase);
    carry /= kLimbBase;
  }
  product.resize(a.size() + b.size());
  return product;
}

Pairs Divide(View dividend, View divisor, size_t count) {
  // The extra leading zero makes room for the integer part. Dividing 30 by 60 first gives the pair
  // 0, then 50, and stops there because nothing remains.
  Pairs remainder(1, 0);
  remainder.insert(remainder.end(), dividend.begin(), dividend.end());
  Pairs quotient;
  for (size_t start = 0; start <= count; ++start) {
    remainder.resize(std::max(remainder.size(), start + divisor.size() + 1));
    const std::span rest = std::span(remainder).subspan(start);
    quotient.push_back(static_cast<uint8_t>(NextQuotientPair(rest.first(divisor.size() + 1), divisor)));
    if (std::ranges::all_of(rest, [](uint8_t pair) { return pair == 0; })) break;
  }
  return quotient;
}

}  // namespace korvel::BigNumbers::digit_pairs
