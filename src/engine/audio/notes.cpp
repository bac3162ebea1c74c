/*
 * Turns a line of words into notes placed on a grid of steps. ParseNotes splits the text at white
 * space and hands every word but a bar line to AddStep, which adds one step and takes its pitches
 * from PitchOf. The step count is thus the place of the next word, and the bar check measures it
 * in whole bars.
 */
#include "engine/audio/notes.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kLetterOfSemitone = "C D EF G A B";
constexpr int kSemitonesPerOctave = 12;
constexpr int kConcertASemitone = 4 * kSemitonesPerOctave + 9;
constexpr float kConcertAPitch = 440;

float PitchOf(const std::string& name) {
  if (name == "x") return 0;
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  const bool wellFormed = (name.size() == 2 || sharp || flat) && name.front() >= 'A' && name.front() <= 'G' &&
                          name.back() >= '0' && name.back() <= '8';
  if (!wellFormed) throw std::invalid_argument(fmt::format("'{}' is not a note", name));
  const int letter = static_cast<int>(kLetterOfSemitone.find(name.front()));
  // A letter's place in kLetterOfSemitone is its semitone above C, so Bb2 is 24 + 11 - 1 = 34.
  const int semitone = (name.back() - '0') * kSemitonesPerOctave + letter + sharp - flat;
  return kConcertAPitch * std::exp2(static_cast<float>(semitone - kConcertASemitone) / kSemitonesPerOctave);
}

void AddStep(NoteSequence& sequence, const std::string& word) {
  if (word == "-") {
    for (Note& note : sequence.notes) {
      // Holds what ends right here, a whole chord at once; after a rest nothing does, so the step
      // stays silent.
      if (note.step + note.steps == sequence.steps) ++note.steps;
    }
  } else if (word != ".") {
    std::istringstream chord(word);
    for (std::string name; std::getline(chord, name, '+');) {
      sequence.notes.push_back({.step = sequence.steps, .pitch = PitchOf(name)});
    }
  }
  ++sequence.steps;
}

}  // namespace

NoteSequence ParseNotes(std::string_view text) {
  NoteSequence sequence{.text = std::string(text)};
  int bars = 0;
  int stepsPerBar = 0;
  const auto endBar = [&] {
    if (++bars == 1) stepsPerBar = sequence.steps;
    if (sequence.steps != bars * stepsPerBar) {
      throw std::invalid_argument(fmt::format("bar {} does not have {} steps like the first", bars, stepsPerBar));
    }
  };
  std::istringstream words(sequence.text);
  for (std::string word; words >> word;) {
    if (word == "|") {
      endBar();
    } else {
      AddStep(sequence, word);
    }
  }
  // The last bar may lack its line; with none at all, the text is one bar of any length.
  if (sequence.steps > bars * stepsPerBar) endBar();
  return sequence;
}

}  // namespace engine
