/*
 * Transforms n real values at the cost of a complex transform half as long, by reading neighbours
 * as real and imaginary parts. Forward runs the complex transform and then separates the two
 * interleaved halves; backward must undo that separation first. Multiplying two spectra between
 * the two directions yields a cyclic convolution. Everything happens in place, with the roots
 * computed anew for each call.
 */
#include "core/big_number/real_transform.h"

#include <complex>
#include <numbers>
#include <utility>
#include <vector>

namespace korvel::BigNumbers {
namespace {

using Complex = std::complex<double>;

Complex Load(std::span<const double> values, size_t k) { return {values[2 * k], values[2 * k + 1]}; }

void Store(std::span<double> values, size_t k, Complex value) {
  values[2 * k] = value.real();
  values[2 * k + 1] = value.imag();
}

// The first half of the n-th roots of unity. Each is computed afresh, as a recurrence would drift.
std::vector<Complex> Roots(size_t n, int direction) {
  const double step = direction * 2 * std::numbers::pi / static_cast<double>(n);
  std::vector<Complex> roots(n / 2);
  for (size_t k = 0; k < roots.size(); ++k) roots[k] = std::polar(1.0, step * static_cast<double>(k));
  return roots;
}

// `reversed` counts up from its top bit downwards, carrying to the right: for 8 values it runs 0,
// 4, 2, 6, 1, 5, 3, 7.
void ReverseBitOrder(std::span<double> values) {
  const size_t count = values.size() / 2;
  for (size_t i = 1, reversed = 0; i < count; ++i) {
    size_t bit = count / 2;
    for (; (reversed & bit) != 0; bit /= 2) reversed ^= bit;
    reversed |= bit;
    // Swaps each pair once; a second swap would undo the first.
    if (i < reversed) {
      std::swap(values[2 * i], values[2 * reversed]);
      std::swap(values[2 * i + 1], values[2 * reversed + 1]);
    }
  }
}

// Transforms the values read as n/2 complex numbers.
void ComplexTransform(std::span<double> values, std::span<const Complex> roots) {
  ReverseBitOrder(values);
  const size_t count = values.size() / 2;
  for (size_t half = 1; half < count; half *= 2) {
    // One table of n-th roots serves every stage: with n = 16 and half = 2 the stride is 4, and k
    // = 1 takes roots[4], a quarter turn.
    const size_t stride = count / half;
    for (size_t block = 0; block < count; block += 2 * half) {
      for (size_t k = 0; k < half; ++k) {
        const Complex even = Load(values, block + k);
        const Complex odd = Load(values, block + half + k) * roots[k * stride];
        Store(values, block + k, even + odd);
        Store(values, block + half + k, even - odd);
      }
    }
  }
}

// Turns the complex transform of interleaved reals into their real transform, or back.
void Untangle(std::span<double> values, std::span<const Complex> roots, int direction) {
  const size_t count = values.size() / 2;
  const Complex quarterTurn(0, -direction);
  // Frequencies k and count - k are built from each other, so both are read before either is
  // written. At count / 2 they coincide, and both writes store the same value.
  for (size_t k = 1; k <= count / 2; ++k) {
    const Complex low = Load(values, k);
    const Complex high = std::conj(Load(values, count - k));
    const Complex even = 0.5 * (low + high);
    const Complex odd = 0.5 * (low - high) * quarterTurn * roots[k];
    Store(values, k, even + odd);
    Store(values, count - k, std::conj(even - odd));
  }
  const double scale = direction > 0 ? 1 : 0.5;
  // Frequencies 0 and n/2 are both real and share the first slot. Backward, sum and difference are
  // halved to recover the two terms.
  Store(values, 0, scale * Complex(values[0] + values[1], values[0] - values[1]));
}

}  // namespace

void M_rdft(Transform direction, std::span<double> values) {
  const int isgn = direction == Transform::Forward ? +1 : -1;
  const std::vector<Complex> roots = Roots(values.size(), isgn);
  if (direction == Transform::Backward) Untangle(values, roots, isgn);
  ComplexTransform(values, roots);
  if (direction == Transform::Forward) Untangle(values, roots, isgn);
}

void MultiplySpectra(std::span<double> spectrum, std::span<const double> factor) {
  // These are two separate real terms, which a complex product would mix.
  spectrum[0] *= factor[0];
  spectrum[1] *= factor[1];
  for (size_t k = 1; k < spectrum.size() / 2; ++k) Store(spectrum, k, Load(spectrum, k) * Load(factor, k));
}

}  // namespace korvel::BigNumbers
