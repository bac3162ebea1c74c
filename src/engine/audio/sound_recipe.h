#pragma once

#include <string>
#include <vector>

#include "engine/audio/notes.h"
#include "engine/data/fields.h"

namespace engine {

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Noise };
ENUM_NAMES(Wave, Sine, Triangle, Square, Pulse, Saw, Noise)

// One instrument of a sound. Times are seconds and frequencies Hz; a setting of 0 is off.
struct SoundLayer {
  Wave wave = Wave::Sine;
  float gain = 1;
  float start = 0;

  // Without notes the layer sounds once, at `pitch`. With notes, a `length` replaces the length of each.
  float pitch = 440;
  float length = 0;
  NoteSequence notes;
  float step = 0.1f;
  int repeat = 1;

  float attack = 0.004f;
  float decay = 0;  // The time to fall to `sustain`.
  float sustain = 0;
  float release = 0.03f;

  float sweep = 0;  // Semitones that the pitch glides over `sweepTime`, or else over the whole note.
  float sweepTime = 0;
  float vibrato = 0;     // Semitones.
  float tremolo = 0;     // 0 to 1.
  float wobbleRate = 6;  // Of both vibrato and tremolo.
  float ring = 0;        // Depth of a modulation that fades with the note: bells, wood, metal.
  float ringRatio = 2;

  float lowPass = 0;
  float lowPassTo = 0;
  float resonance = 0;  // 0 to 1.
  float highPass = 0;

  float HeldFor(const Note& note) const;
  // When the last step is over, and when the last note has died away.
  float PatternEnd() const;
  float SoundEnd() const;

  FIELDS(SoundLayer, (), wave, gain, start, pitch, length, notes, step, repeat, attack, decay, sustain, release, sweep,
         sweepTime, vibrato, tremolo, wobbleRate, ring, ringRatio, lowPass, lowPassTo, resonance, highPass)
};

struct SoundRecipe {
  static constexpr int kEchoes = 3;

  std::vector<SoundLayer> layers;
  float peak = 0.5f;    // The mix is scaled so that its loudest sample is this.
  bool loop = false;    // What rings past the end of a loop is heard at its start.
  float variation = 0;  // Each play is up to this many semitones higher or lower.
  float echo = 0;       // The gain of each echo against the one before.
  float echoDelay = 0.1f;
  // Decibels under the mix's own peak above which a compressor presses it down, four to one, before it is scaled to
  // `peak`: a sound's body comes nearer its loudest moment, and it is louder for the same peak.
  float compress = 0;

  // Seconds; one round for a loop.
  float Length() const;

  FIELDS(SoundRecipe, (), layers, peak, loop, variation, echo, echoDelay, compress)
};

}  // namespace engine
