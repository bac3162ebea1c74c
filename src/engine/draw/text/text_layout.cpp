/*
 * Breaks measured letters into lines, steps the font size down until they fit a box, and gives
 * each letter a pen position. Advances stay in ems throughout, so a smaller size only changes how
 * many ems a line has room for. Lines are spans into the letters of the text, which must therefore
 * outlive the block made from it.
 */
#include "engine/draw/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/draw/text/font.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.1f;  // in ems
constexpr float kShrinkStep = 0.96f;
constexpr float kSlack = 0.5f;  // a box that was sized to its text must fit it despite rounding
constexpr char32_t kEllipsis = U'…';

using Line = std::span<const StyledLetter>;

// The lines of a text at one font size.
struct Block {
  std::vector<Line> lines;
  bool splitsWord = false;
};

float WidthOf(Line line) {
  float width = 0;
  for (const StyledLetter& letter : line) width += letter.advance;
  return width;
}

// The width that the letters of a line may take, in ems.
float RoomIn(float width, const TextFormat& format, float fontSize) {
  // A width of 100 at size 20 with a margin of 0.1 leaves 100.5 / 20 - 0.2 = 4.825 ems.
  return (width + kSlack) / fontSize - 2 * format.margin;
}

// Cuts the next line off `rest`, dropping the line feed or the blank at which it breaks.
Line TakeLine(Line& rest, float room, bool wrap, bool& splitsWord) {
  const auto cut = [&](std::size_t length, std::size_t dropped) {
    return std::exchange(rest, rest.subspan(length + dropped)).first(length);
  };
  float width = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // A line feed at the very end adds no empty line: "a\n" is one line, while "a\n\nb" is three.
    if (rest[i].letter == U'\n') return cut(i, 1);
    // A line may break at a blank or after a hyphen that does not itself follow a blank, so
    // "well-known" can part but the "-5" in "at -5" stays whole. Noting the break before the width
    // test lets a blank that runs past the room end the line. Zero means that no break was found.
    if (rest[i].letter == U' ' || (i > 1 && rest[i - 1].letter == U'-' && rest[i - 2].letter != U' ')) lastBreak = i;
    width += rest[i].advance;
    // The first letter is taken however little room there is, so every call shortens `rest` and
    // the loop in Break ends.
    if (!wrap || width <= room || i == 0) continue;
    if (lastBreak > 0) return cut(lastBreak, rest[lastBreak].letter == U' ');
    splitsWord = true;
    return cut(i, 0);
  }
  return cut(rest.size(), 0);
}

Block Break(const StyledText& text, float room, bool wrap) {
  Block block;
  for (Line rest = text.letters; !rest.empty();) block.lines.push_back(TakeLine(rest, room, wrap, block.splitsWord));
  return block;
}

// The first line is one em high and later ones add their spacing: three lines at a spacing of 1
// take 1 + 2 * 1.1 = 3.2 ems.
float HeightOf(std::size_t lines, const TextFormat& format) {
  return lines == 0 ? 0 : 1 + (lines - 1) * kLineHeight * format.lineSpacing;
}

Vec2 SizeOf(const Block& block, const TextFormat& format, float fontSize) {
  float width = 0;
  for (const Line line : block.lines) width = std::max(width, WidthOf(line) + 2 * format.margin);
  return Vec2(width, HeightOf(block.lines.size(), format)) * fontSize;
}

// RoomIn has already granted the width one slack. The second keeps a line that just passed there
// from failing here by rounding.
bool Fits(Vec2 size, Vec2 box) { return size.x <= box.x + 2 * kSlack && size.y <= box.y + kSlack; }

// Keeps the lines that fit, and ends the last of them in an ellipsis.
StyledText Shortened(const StyledText& text, const Block& block, const TextFormat& format, float fontSize, Vec2 box) {
  // Needs at least one line, which holds because Fit counts an empty block as fitting. One line is
  // kept even when it is too high for the box.
  std::size_t kept = block.lines.size();
  while (kept > 1 && HeightOf(kept, format) * fontSize > box.y + kSlack) --kept;
  Line last = block.lines[kept - 1];
  // Nothing was cut, as with a single line that is only too high, so there is nothing for an
  // ellipsis to mark.
  if (kept == block.lines.size() && WidthOf(last) <= RoomIn(box.x, format, fontSize)) return text;

  StyledLetter dots = text.letters.back();
  dots.letter = kEllipsis;
  dots.advance = Font::Advance(kEllipsis, 0);
  const float room = RoomIn(box.x, format, fontSize) - dots.advance;
  while (!last.empty() && (WidthOf(last) > room || last.back().letter == U' ')) last = last.first(last.size() - 1);
  // `last` still points into the letters of the text, so this copies everything up to its end,
  // with the blanks and line feeds between lines. Fit can then break the result afresh.
  StyledText shortened{{text.letters.data(), last.data() + last.size()}};
  shortened.letters.push_back(dots);
  return shortened;
}

TextLayout Place(const Block& block, const TextFormat& format, float fontSize, Vec2 box) {
  const Vec2 size = SizeOf(block, format, fontSize);
  const Vec2 corner = (box - size) * format.alignment;
  TextLayout layout{{}, fontSize, {corner, corner + size}, !block.lines.empty() && !Fits(size, box)};
  // Capitals are centred on their line: the font's own ascent would put them visibly high.
  float baseline = corner.y + size.y - (1 + Font::CapHeight()) / 2 * fontSize;
  for (const Line line : block.lines) {
    // Each line is aligned by itself. In a box of 100 at size 20, a line of 2 ems with margins of
    // 0.5 takes 60; aligned right, its pen starts at 40 + 10 = 50.
    float x = (box.x - (WidthOf(line) + 2 * format.margin) * fontSize) * format.alignment.x + format.margin * fontSize;
    for (const StyledLetter& letter : line) {
      layout.letters.push_back({letter, {x, baseline}});
      x += letter.advance * fontSize;
    }
    baseline -= kLineHeight * format.lineSpacing * fontSize;
  }
  return layout;
}

}  // namespace

TextLayout TextLayout::Fit(const StyledText& text, const TextFormat& format, Vec2 box) {
  if (format.fontSize <= 0) return {};
  // Never below 1 unless the full size is. A minFontSize of 0 lets the text shrink to 1, and one
  // at or above fontSize keeps it from shrinking.
  const float smallest = std::min(std::max(format.minFontSize, 1.f), format.fontSize);
  for (float fontSize = format.fontSize;; fontSize = std::max(fontSize * kShrinkStep, smallest)) {
    const float room = RoomIn(box.x, format, fontSize);
    const Block block = Break(text, room, format.wrap);
    const bool fits = block.lines.empty() || Fits(SizeOf(block, format, fontSize), box);
    // A size that splits a word is passed over even if the text fits, until the smallest is
    // reached. The step is clamped to that size, so the loop ends there.
    if (fontSize > smallest && (!fits || block.splitsWord)) continue;
    if (fits || !format.ellipsis) return Place(block, format, fontSize, box);
    // The lines point into the temporary that Shortened returns, which lives until the end of this
    // statement, so Place has to be called within it.
    return Place(Break(Shortened(text, block, format, fontSize, box), room, format.wrap), format, fontSize, box);
  }
}

// Without wrap the given width plays no part in the result.
Vec2 TextLayout::Measure(const StyledText& text, const TextFormat& format, float width) {
  return SizeOf(Break(text, RoomIn(width, format, format.fontSize), format.wrap), format, format.fontSize);
}

Rect TextLayout::CellOf(const PlacedLetter& letter) const {
  // The same centring as in Place: with a cap height of 0.7 the cell would reach 0.15 em below the
  // baseline and 0.85 above it.
  const Vec2 corner = letter.pen - Vec2(0, (1 - Font::CapHeight()) / 2) * fontSize;
  return {corner, corner + Vec2(letter.advance, 1) * fontSize};
}

}  // namespace engine
