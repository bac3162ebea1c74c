#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/draw/text/styled_text.h"

namespace engine {

struct TextFormat {
  float fontSize = 0;
  float minFontSize = 0;
  float lineSpacing = 1;
  float margin = 0;  // in ems, at both ends of a line: room for the outline
  bool wrap = false;
  bool ellipsis = false;
  Vec2 alignment;  // (0, 0) is the bottom left of the box, (1, 1) its top right
  bool operator==(const TextFormat&) const = default;
};

struct PlacedLetter : StyledLetter {
  Vec2 pen;  // on the baseline
};

// A text fitted into a box whose bottom left is (0, 0).
struct TextLayout {
  static TextLayout Fit(const StyledText& text, const TextFormat& format, Vec2 box);
  // The room that the text takes at its full size, when it is given that width.
  static Vec2 Measure(const StyledText& text, const TextFormat& format, float width);

  // One advance wide and one em high.
  Rect CellOf(const PlacedLetter& letter) const;

  std::vector<PlacedLetter> letters;
  float fontSize = 0;
  Rect bounds;
  bool overflows = false;
};

}  // namespace engine
