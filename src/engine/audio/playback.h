#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

// One thread fills `samples` and then sets `ready`; after that, any thread may read them.
struct Waveform {
  std::vector<float> samples;
  std::atomic<bool> ready = false;
};

// One sounding waveform. The game's thread steers it through the two atomics.
struct Channel {
  std::shared_ptr<const Waveform> waveform;
  float speed = 1;
  bool loop = false;
  std::atomic<float> gain = 1;
  std::atomic<bool> stopped = false;
};

// How much of the output the limiter has turned down, since the device opened.
struct LimiterFigures {
  std::uint64_t samples = 0;
  std::uint64_t pulledDown = 0;  // By more than kLimiterNoticed.
  float deepest = 1;             // The lowest gain it has set.
};

// Adds the channels up for the device. Gains glide and a crowd is turned down, so nothing clicks or clips.
class Playback {
 public:
  // No sample goes out above this, low enough that what lies between the samples stays under -1 dBTP.
  static constexpr float kCeiling = 0.841f;         // -1.5 dBFS.
  static constexpr float kLimiterNoticed = 0.891f;  // -1 dB.

  // The mix is multiplied by `outputGain` before the limiter.
  explicit Playback(float outputGain = 1) : outputGain(outputGain) {}

  // A channel whose waveform is not ready starts when it is.
  void Add(std::shared_ptr<const Channel> channel);
  void SetPaused(bool value) { paused = value; }
  // Called on the device's thread.
  void Fill(std::span<float> output);
  // Any thread may read these.
  LimiterFigures Limiter() const;

 private:
  struct Cursor {
    std::shared_ptr<const Channel> channel;
    double position = 0;
    float gain = 0;
  };

  // False once the channel is over.
  bool Mix(Cursor& cursor, std::span<float> output) const;
  void Limit(std::span<float> output);

  const float outputGain;
  std::mutex mutex;
  std::vector<Cursor> cursors;
  std::atomic<bool> paused = false;
  float limiterGain = 1;
  std::atomic<std::uint64_t> samples = 0;
  std::atomic<std::uint64_t> pulledDown = 0;
  std::atomic<float> deepest = 1;
};

}  // namespace engine
