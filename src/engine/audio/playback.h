#pragma once

#include <atomic>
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

// Adds the channels up for the device. Gains glide and a crowd is turned down, so nothing clicks or clips.
class Playback {
 public:
  // A channel whose waveform is not ready starts when it is.
  void Add(std::shared_ptr<const Channel> channel);
  void SetPaused(bool value) { paused = value; }
  // Called on the device's thread.
  void Fill(std::span<float> output);

 private:
  struct Cursor {
    std::shared_ptr<const Channel> channel;
    double position = 0;
    float gain = 0;
  };

  // False once the channel is over.
  bool Mix(Cursor& cursor, std::span<float> output) const;
  void Limit(std::span<float> output);

  std::mutex mutex;
  std::vector<Cursor> cursors;
  std::atomic<bool> paused = false;
  float limiterGain = 1;
};

}  // namespace engine
