#pragma once

#include <span>
#include <vector>

namespace brontel {

// The share of the energy of the whole sound (one plain transform, no window) between two frequencies.
double EnergyShare(std::span<const float> samples, double fromHz, double toHz);

// The sound with everything under `hz` taken out, as a small speaker gives it.
std::vector<float> WithoutLows(std::span<const float> samples, double hz);

// Levels in decibels over time and over bands that widen with pitch, from the sound's own loudest down to a floor.
class Spectrogram {
 public:
  Spectrogram() = default;
  explicit Spectrogram(std::span<const float> samples);

  // Of the two pictures, the shorter padded with quiet: 1 for the same shape at any level.
  static double Correlation(const Spectrogram& one, const Spectrogram& other);
  // The picture of the first `seconds` alone, as the opening of a sound is heard before the rest.
  Spectrogram Opening(double seconds) const;
  // Of the two average spectra: how alike the two sound over all, whatever happens when.
  static double TimbreCorrelation(const Spectrogram& one, const Spectrogram& other);

 private:
  std::vector<std::vector<double>> frames;
  std::vector<double> average;
};

}  // namespace brontel
