#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Note {
  int step = 0;
  int steps = 1;
  float pitch = 0;  // Hz; 0 is the pitch of the layer that plays it.
};

struct NoteSequence {
  std::string text;
  std::vector<Note> notes;
  int steps = 0;
};

// Reads one word for each step: a note ("C4", "F#3", "Bb2"), a chord ("C4+E4+G4"), "x" for a beat at the layer's
// own pitch, "-" to hold the word before and "." for a rest. A bar line "|" takes no time, but all bars must be
// equally long. Throws std::invalid_argument.
NoteSequence ParseNotes(std::string_view text);

}  // namespace engine
