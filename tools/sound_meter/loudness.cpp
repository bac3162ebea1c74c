/*
 * Walks a mono sound through one libebur128 meter in 10 ms hops, reading the sliding windows after
 * each hop and keeping the loudest, then takes the integrated loudness and the peak once all
 * samples are in. A failed call throws, and the meter is freed on each way out.
 */
#include "sound_meter/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/audio/synthesiser.h"

namespace brontel {
namespace {

constexpr size_t kHop = engine::kSampleRate / 100;
// Must stay within the 400 ms of audio that the momentary mode keeps, or the window call fails.
constexpr unsigned long kShortWindowMs = 100;
constexpr unsigned long kLongWindowMs = 400;  // The momentary window, which the meter holds without being asked.

struct Closer {
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

double Decibels(double amplitude) {
  return amplitude > 0 ? 20 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

void Check(int status) {
  if (status != EBUR128_SUCCESS) throw std::runtime_error("the loudness meter failed");
}

}  // namespace

Loudness MeasureLoudness(std::span<const float> samples) {
  const std::unique_ptr<ebur128_state, Closer> meter(
      ebur128_init(1, engine::kSampleRate, EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_SAMPLE_PEAK));
  if (!meter) throw std::runtime_error("the loudness meter could not start");

  Loudness loudness;
  // The struct's zeros would beat any ordinary negative reading in std::max.
  loudness.loudest100ms = loudness.loudest400ms = -std::numeric_limits<double>::infinity();
  for (size_t at = 0; at < samples.size(); at += kHop) {
    const size_t count = std::min(kHop, samples.size() - at);
    Check(ebur128_add_frames_float(meter.get(), samples.data() + at, count));
    double window = 0;
    // Windows are read only once full: at 48000 Hz, 100 ms is 4800 samples, so the tenth hop gives
    // the first reading.
    if (at + count >= kShortWindowMs * engine::kSampleRate / 1000) {
      Check(ebur128_loudness_window(meter.get(), kShortWindowMs, &window));
      loudness.loudest100ms = std::max(loudness.loudest100ms, window);
    }
    if (at + count >= kLongWindowMs * engine::kSampleRate / 1000) {
      Check(ebur128_loudness_momentary(meter.get(), &window));
      loudness.loudest400ms = std::max(loudness.loudest400ms, window);
    }
  }
  Check(ebur128_loudness_global(meter.get(), &loudness.integrated));
  double peak = 0;
  Check(ebur128_sample_peak(meter.get(), 0, &peak));
  loudness.peakDbfs = Decibels(peak);
  return loudness;
}

}  // namespace brontel
