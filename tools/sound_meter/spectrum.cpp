/*
 * Turns samples into power spectra and compares sounds by them. `SpectrumOf` makes a packed real
 * transform that `PowerAt` reads and `WithoutLows` edits and transforms back. A `Spectrogram` sums
 * the powers of overlapping frames into bands, and converts them to decibels only after the
 * loudest is known. Its comparisons correlate those levels, either frame by frame or as one
 * average spectrum.
 */
#include "sound_meter/spectrum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>

#include "core/big_number/real_transform.h"
#include "engine/audio/synthesiser.h"

namespace brontel {
namespace {

using korvel::BigNumbers::M_rdft;
using korvel::BigNumbers::Transform;

constexpr size_t kFrame = 2048;
constexpr size_t kHop = kFrame / 2;
constexpr int kBands = 32;
constexpr double kLowestBandHz = 60;
constexpr double kHighestBandHz = 16000;
constexpr double kFloorDb = -60;
constexpr double kTiny = 1e-20;

// Zero-padded to a power of two, and transformed in place.
std::vector<double> SpectrumOf(std::span<const float> samples, size_t length) {
  // 3000 samples get 4096 values, while 2048 stay 2048. `length` must be no less than the number
  // of samples, or the copy would run past the end.
  std::vector<double> values(std::bit_ceil(std::max(length, korvel::BigNumbers::kShortestTransform)));
  std::ranges::copy(samples, values.begin());
  M_rdft(Transform::Forward, values);
  return values;
}

// The transform packs two real values in front: slot 0 holds bin 0 and slot 1 the bin at half the
// sample rate. The other bins are pairs of real and imaginary parts, so bin 3 is in slots 6 and 7.
double PowerAt(std::span<const double> spectrum, size_t bin) {
  if (bin == 0) return spectrum[0] * spectrum[0];
  if (bin == spectrum.size() / 2) return spectrum[1] * spectrum[1];
  return spectrum[2 * bin] * spectrum[2 * bin] + spectrum[2 * bin + 1] * spectrum[2 * bin + 1];
}

double Hz(size_t bin, size_t length) { return static_cast<double>(bin) * engine::kSampleRate / length; }

// Both spans must have the same length. The result is 0 when either is constant or empty, where
// the correlation has no value.
double Pearson(std::span<const double> one, std::span<const double> other) {
  const double n = static_cast<double>(one.size());
  const double meanOne = std::reduce(one.begin(), one.end()) / n;
  const double meanOther = std::reduce(other.begin(), other.end()) / n;
  double product = 0, squaresOne = 0, squaresOther = 0;
  for (size_t i = 0; i < one.size(); ++i) {
    product += (one[i] - meanOne) * (other[i] - meanOther);
    squaresOne += (one[i] - meanOne) * (one[i] - meanOne);
    squaresOther += (other[i] - meanOther) * (other[i] - meanOther);
  }
  return squaresOne > 0 && squaresOther > 0 ? product / std::sqrt(squaresOne * squaresOther) : 0;
}

// Bands have equal ratios, each about 1.19 times as wide as the one below. 60 Hz falls in band 0
// and 1000 Hz in band 16; frequencies outside the range give -1.
int BandOf(double hz) {
  if (hz < kLowestBandHz || hz >= kHighestBandHz) return -1;
  return static_cast<int>(kBands * std::log(hz / kLowestBandHz) / std::log(kHighestBandHz / kLowestBandHz));
}

// Levels from the loudest down, so that the quiet is the same everywhere.
void ToDecibels(std::vector<double>& powers, double loudest) {
  // A hundredth of the loudest power is -20 dB. The tiny addend keeps the logarithm of zero finite
  // before the floor lifts it to -60.
  for (double& power : powers) power = std::max(10 * std::log10(power / loudest + kTiny), kFloorDb);
}

}  // namespace

double EnergyShare(std::span<const float> samples, double fromHz, double toHz) {
  const std::vector<double> spectrum = SpectrumOf(samples, samples.size());
  double inside = 0, total = 0;
  for (size_t bin = 0; bin <= spectrum.size() / 2; ++bin) {
    const double power = PowerAt(spectrum, bin);
    total += power;
    const double hz = Hz(bin, spectrum.size());
    // The lower limit is included and the upper is not, so neighbouring ranges share no bin.
    if (hz >= fromHz && hz < toHz) inside += power;
  }
  return total > 0 ? inside / total : 0;
}

std::vector<float> WithoutLows(std::span<const float> samples, double hz) {
  // The filter works on a circle: without the padding, ringing past the end would come back at the
  // start.
  std::vector<double> spectrum = SpectrumOf(samples, 2 * samples.size());  // Room for the filter's ringing.
  spectrum[0] = 0;
  // Slot 1 is left alone, as it belongs to the highest bin and not to bin 0. `hz` must not exceed
  // half the sample rate, or the loop would leave the spectrum.
  for (size_t bin = 1; Hz(bin, spectrum.size()) < hz; ++bin) spectrum[2 * bin] = spectrum[2 * bin + 1] = 0;
  M_rdft(Transform::Backward, spectrum);
  // Forward and backward together multiply by half the length, which this undoes.
  const double scale = 2.0 / static_cast<double>(spectrum.size());
  std::vector<float> filtered(samples.size());
  for (size_t i = 0; i < filtered.size(); ++i) filtered[i] = static_cast<float>(spectrum[i] * scale);
  return filtered;
}

Spectrogram::Spectrogram(std::span<const float> samples) : average(kBands, 0) {
  std::vector<float> window(kFrame);
  for (size_t i = 0; i < kFrame; ++i) {
    // A Hann window. Frames overlap by half, where two such windows add up to 1, so samples after
    // the first half frame weigh the same in total.
    window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kFrame));
  }
  // Not zero, so that the levels of a silent sound can still be divided by it.
  double loudest = kTiny;
  // 3000 samples give frames at 0, 1024 and 2048, the last two filled up with zeros.
  for (size_t start = 0; start < samples.size(); start += kHop) {
    std::vector<float> frame(kFrame, 0);
    for (size_t i = 0; i < kFrame && start + i < samples.size(); ++i) frame[i] = samples[start + i] * window[i];
    const std::vector<double> spectrum = SpectrumOf(frame, kFrame);
    std::vector<double> bands(kBands, 0);
    for (size_t bin = 1; bin < kFrame / 2; ++bin) {
      if (const int band = BandOf(Hz(bin, kFrame)); band >= 0) bands[band] += PowerAt(spectrum, bin);
    }
    // A sum is enough: the levels are taken from its own loudest band, so the number of frames
    // cancels out.
    for (int band = 0; band < kBands; ++band) average[band] += bands[band];
    loudest = std::max(loudest, *std::ranges::max_element(bands));
    frames.push_back(std::move(bands));
  }
  // Done after all frames, so that they share one reference and a quiet frame stays quiet beside a
  // loud one.
  for (auto& bands : frames) ToDecibels(bands, loudest);
  ToDecibels(average, std::max(kTiny, *std::ranges::max_element(average)));
}

double Spectrogram::Correlation(const Spectrogram& one, const Spectrogram& other) {
  const size_t length = std::max(one.frames.size(), other.frames.size());
  std::vector<double> first, second;
  const auto flatten = [length](const Spectrogram& picture, std::vector<double>& into) {
    for (size_t frame = 0; frame < length; ++frame) {
      if (frame < picture.frames.size()) {
        into.insert(into.end(), picture.frames[frame].begin(), picture.frames[frame].end());
      } else {
        // The same floor that a silent frame has, so a shorter sound compares as if it were
        // followed by silence.
        into.insert(into.end(), kBands, kFloorDb);
      }
    }
  };
  flatten(one, first);
  flatten(other, second);
  return Pearson(first, second);
}

Spectrogram Spectrogram::Opening(double seconds) const {
  Spectrogram opening;
  // Keeps the frames that start before the cut, so the last may reach past it. `seconds` must not
  // be negative.
  const auto count = static_cast<size_t>(std::ceil(seconds * engine::kSampleRate / kHop));
  opening.frames.assign(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(std::min(count, frames.size())));
  // The average stays that of the whole sound, so `TimbreCorrelation` gives an opening the same
  // result as its full picture.
  opening.average = average;
  return opening;
}

double Spectrogram::TimbreCorrelation(const Spectrogram& one, const Spectrogram& other) {
  // Both pictures must come from samples, because a default-made one has no average to compare.
  return Pearson(one.average, other.average);
}

}  // namespace brontel
