#pragma once

#include <span>

namespace brontel {

// EBU R128 loudness of mono samples at the game's rate, in LUFS (K-weighted); -inf for silence.
struct Loudness {
  double integrated = 0;
  double loudest100ms = 0;  // Of every 100 ms window, sliding by 10 ms.
  double loudest400ms = 0;
  double peakDbfs = 0;
};

Loudness MeasureLoudness(std::span<const float> samples);

}  // namespace brontel
