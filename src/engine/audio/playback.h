#pragma once

#include <array>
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
  bool crowd = false;  // One of the many sounds of a fight, which are pressed down together when they pile up.
  std::atomic<float> gain = 1;
  std::atomic<bool> stopped = false;
};

// How much of the output the limiter has turned down, since the device opened.
struct LimiterFigures {
  std::uint64_t samples = 0;
  std::uint64_t pulledDown = 0;  // By more than kLimiterNoticed.
  std::uint64_t pulledDeep = 0;  // By more than kLimiterDeep.
  float deepest = 1;             // The lowest gain it has set.
};

// Adds the channels up for the device. Gains glide and a crowd is turned down, so nothing clicks or clips.
class Playback {
 public:
  // No sample goes out above this, low enough that what lies between the samples stays under -1 dBTP.
  static constexpr float kCeiling = 0.841f;         // -1.5 dBFS.
  static constexpr float kLimiterNoticed = 0.891f;  // -1 dB.
  static constexpr float kLimiterDeep = 0.708f;     // -3 dB: the music is heard to duck.
  // Copies of one waveform that start together are heard as a few voices: a copy within kPitchSpread semitones of a
  // voice's pitch joins it, and each voice is as loud as its copies' gains' powers added up. Started together, the
  // voices are in step at first, so together they are never louder than this many times the loudest copy (+6 dB).
  static constexpr float kMostCopiesGain = 2;
  static constexpr float kPitchSpread = 0.5f;

  // Above this, of a sound at the crowd's volume, the crowd is pressed down four to one, so that a fight's peaks turn
  // the fight down and not the music. A lone blow of the heaviest troop stays under it.
  static constexpr float kCrowdThreshold = 0.7f;
  static constexpr size_t kCrowdLookAhead = 64;  // 1.5 ms.

  // The mix is multiplied by `outputGain` before the limiter.
  explicit Playback(float outputGain = 1) : outputGain(outputGain) {}

  // A channel whose waveform is not ready starts when it is. Channels of one waveform that are to start at the same
  // Fill start together, near pitches as one voice.
  void Add(std::shared_ptr<const Channel> channel);
  void SetPaused(bool value) { paused = value; }
  // The gain of the crowd's group, which its threshold follows: the crowd is pressed down by how far it piles up,
  // whatever the players' volume.
  void SetCrowdVolume(float gain) { crowdVolume = gain; }
  // Called on the device's thread.
  void Fill(std::span<float> output);
  // Any thread may read these.
  LimiterFigures Limiter() const;

 private:
  // One voice: a channel, with the copies near its pitch that started with it.
  struct Voice {
    std::vector<std::shared_ptr<const Channel>> channels;
    double position = 0;
    float gain = 0;
    bool over = false;

    bool Stopped() const;
    float Power() const;
    float Loudest() const;
  };

  // The voices of one waveform that started together.
  struct Cursor {
    std::vector<Voice> voices;
    bool started = false;

    const Channel& First() const { return *voices.front().channels.front(); }
    float Share() const;
    void Join(std::shared_ptr<const Channel> channel);
  };

  // False once the voices are over.
  bool Mix(Cursor& cursor, std::span<float> output) const;
  // False once the voice is over.
  bool Mix(Voice& voice, float target, std::span<float> output) const;
  void PressCrowd(std::span<float> output);
  void Limit(std::span<float> output);

  const float outputGain;
  std::mutex mutex;
  std::vector<Cursor> cursors;
  std::vector<float> crowd;
  std::array<float, kCrowdLookAhead> crowdDelay{};
  size_t crowdDelayAt = 0;
  float crowdLevel = 0;
  float crowdGain = 1;
  std::atomic<bool> paused = false;
  std::atomic<float> crowdVolume = 1;
  float limiterGain = 1;
  std::atomic<std::uint64_t> samples = 0;
  std::atomic<std::uint64_t> pulledDown = 0;
  std::atomic<std::uint64_t> pulledDeep = 0;
  std::atomic<float> deepest = 1;
};

}  // namespace engine
