#pragma once

#include <cstddef>
#include <span>

// The fast Fourier transform of n real values, n a power of two. A spectrum is packed in place:
// [0] and [1] hold the real terms of frequencies 0 and n/2, [2k] and [2k+1] the cosine and sine sums of k.
namespace korvel::BigNumbers {

inline constexpr size_t kShortestTransform = 4;

enum class Transform { Forward, Backward };

// Backward gives the values back multiplied by n/2.
void M_rdft(Transform direction, std::span<double> values);
void MultiplySpectra(std::span<double> spectrum, std::span<const double> factor);

}  // namespace korvel::BigNumbers
