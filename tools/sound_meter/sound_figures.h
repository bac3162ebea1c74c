#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "sound_meter/loudness.h"
#include "sound_meter/spectrum.h"

namespace brontel {

// How one play of a sound measures, as heard.
struct PlayFigures {
  float semitones = 0;
  Loudness full;
  Loudness smallSpeaker;  // Everything under 200 Hz taken out.
  double shareAbove8kHz = 0;
  double shareBelow150Hz = 0;
  double shareBelow40Hz = 0;  // What a phone cannot play.

  // What the loudest 100 ms loses on a small speaker.
  double SpeakerLoss() const { return full.loudest100ms - smallSpeaker.loudest100ms; }
};

// Where a loop meets its own start, in decibels of a short-term level.
struct Seam {
  double dip = 0;      // How far the level around the seam falls below the lowest of the rest of the loop.
  double jump = 0;     // The step in level across the seam.
  double ownJump = 0;  // The largest such step anywhere else in the loop.
};

struct SoundFigures {
  std::string name;  // "Database/Name".
  std::string database;
  bool loop = false;
  double seconds = 0;  // Of one play, or one round of a loop.
  // The middle pitch first, then the lowest and the highest that variation gives.
  std::vector<PlayFigures> plays;
  Spectrogram spectrogram;
  std::optional<Seam> seam;
  std::vector<double> onsets;  // Seconds at which separate strokes start, such as ticks.
  double offset = 0;           // The mean of the samples of the middle play.

  const PlayFigures& Middle() const { return plays.front(); }
};

// Plays the clip as the game does, keeping the middle play in `played` when it is given.
SoundFigures MeasureSound(const engine::AudioClip& clip, std::vector<float>* played = nullptr);

// The seconds at which strokes start: where the level rises well up again after falling well away.
std::vector<double> Onsets(std::span<const float> samples);
Seam MeasureSeam(std::span<const float> twoRounds);

}  // namespace brontel
