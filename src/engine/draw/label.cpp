/*
 * Turns a term or plain text into placed letters and draws them, repeating a stage only when its
 * inputs have changed. Text feeds Styled, which in turn feeds Layout and the preferred sizes.
 * Every query compares the current field values with those last used, so changing a field needs no
 * notification. Cached results are handed out by reference, and a later call may overwrite them.
 */
#include "engine/draw/label.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/draw/painter.h"
#include "engine/draw/text/font.h"
#include "engine/draw/text/text_layout.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kLightestWithoutOutline = 0.5f;
constexpr float kUnderlineBottom = -0.2f, kUnderlineTop = -0.12f;  // in ems

Vec2 AlignmentOf(TextAlign align) {
  const int index = static_cast<int>(align);
  // Relies on the enumerators running row by row from the top left: TopLeft (0) gives (0, 1),
  // Center (4) gives (0.5, 0.5) and BottomRight (8) gives (1, 0).
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

float Lightness(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b; }

// A result that is worked out again only when what it was made from has changed.
template <class Inputs, class Result>
struct Memo {
  template <class Make>
  const Result& Get(const auto& current, Make make) {
    // Callers pass a tuple of references, so a hit copies nothing; the values are copied only
    // after a miss.
    if (!inputs || *inputs != current) {
      // Made before `inputs` is replaced: if `make` throws, the old inputs, result and version
      // still belong together, and the next call tries again.
      result = make();
      inputs = current;
      ++version;
    }
    return result;
  }

  std::optional<Inputs> inputs;
  Result result;
  // Lets a later stage use one number as its key instead of comparing this whole result.
  int version = 0;
};

}  // namespace

// The fields are public, so a label finds out by itself what has changed.
struct Label::Cache {
  Memo<std::tuple<std::string, std::string, std::map<std::string, std::string>>, std::string> translation;
  Memo<std::tuple<std::string, bool>, StyledText> styled;
  Memo<std::tuple<int, TextFormat, Vec2>, TextLayout> layout;
  Memo<std::tuple<int, TextFormat>, float> width;
  Memo<std::tuple<int, TextFormat, float>, float> height;
};

Label::Label() : cache(std::make_unique<Cache>()) { hitTest = false; }

Label::~Label() = default;

void Label::OnAfterDeserialize() const {
  if (!term.empty() && !Localization::HasTerm(term)) throw std::invalid_argument("unknown term '" + term + "'");
}

const std::string& Label::Text() const {
  if (term.empty()) return text;
  // The language is part of the key, so a switch shows at the next call.
  return cache->translation.Get(std::tie(term, Localization::CurrentLanguage(), parameters), [&] {
    const auto count = parameters.find("count");
    // "count" picks the form here, and in the loop below it is also filled in like the other
    // parameters.
    std::string translated = Localization::Translate(term, {}, count == parameters.end() ? "" : count->second);
    for (const auto& [name, value] : parameters) translated = Localization::ApplyParameter(translated, name, value);
    return translated;
  });
}

// The parameters stay, and apply again if a term is set later.
void Label::SetText(std::string newText) {
  text = std::move(newText);
  term.clear();
}

void Label::SetTerm(std::string newTerm) {
  // Only a known term may stay in the field: copying the label checks it as if it were authored.
  if (!Localization::HasTerm(newTerm)) return SetText(std::move(newTerm));
  term = std::move(newTerm);
  text.clear();
}

void Label::SetParameter(const std::string& name, std::string value) { parameters[name] = std::move(value); }

std::string Label::PlainText() const { return Styled().Plain(); }

bool Label::Overflows() const { return Layout().overflows; }

// The layout counts from the rectangle's min corner, so that corner is added to get back to the
// node's space.
Rect Label::TextBounds() const {
  const Rect box = GetNode().LocalRect(), bounds = Layout().bounds;
  return {box.min + bounds.min, box.min + bounds.max};
}

// Stops at the start of the first letter at or after the offset. Past the last letter it is that
// letter's right edge: a pen at 10 with an advance of 0.5 em at size 20 gives 20. Without letters
// it is the left of the layout's bounds.
float Label::CaretX(std::size_t byteOffset) const {
  const TextLayout& layout = Layout();
  float x = layout.bounds.min.x;
  for (const PlacedLetter& letter : layout.letters) {
    x = letter.pen.x;
    if (letter.offset >= byteOffset) break;
    x += letter.advance * layout.fontSize;
  }
  return GetNode().LocalRect().min.x + x;
}

int Label::LinkAt(Vec2 local) const {
  const TextLayout& layout = Layout();
  const Vec2 point = local - GetNode().LocalRect().min;
  const auto under =
      std::ranges::find_if(layout.letters, [&](const auto& letter) { return layout.CellOf(letter).Contains(point); });
  return under == layout.letters.end() ? kNoLink : under->link;
}

std::string Label::LinkId(int link) const { return Styled().links.at(link); }

void Label::TintLink(int link, Color tint) {
  tintedLink = link;
  linkTint = tint;
}

float Label::PreferredWidth() const {
  const StyledText& styled = Styled();
  const TextFormat format = Format();
  // Measured without a limit, so the key holds no width, unlike the one in PreferredHeight.
  return cache->width.Get(std::tie(cache->styled.version, format),
                          [&] { return TextLayout::Measure(styled, format, kUnlimited).x; });
}

float Label::PreferredHeight(float width) const {
  const StyledText& styled = Styled();
  const TextFormat format = Format();
  return cache->height.Get(std::tie(cache->styled.version, format, width),
                           [&] { return TextLayout::Measure(styled, format, width).y; });
}

void Label::Draw(Painter& painter) const {
  const TextLayout& layout = Layout();
  const Vec2 corner = GetNode().LocalRect().min;
  const float em = layout.fontSize;
  // The letters have colours of their own, and the outline is not to take the label's.
  painter.DropTint();
  // All outlines come before all letters; otherwise the outline of one letter would cover part of
  // its neighbour.
  if (const float reach = OutlineReach(); reach > 0) {
    for (const PlacedLetter& letter : layout.letters) {
      painter.DrawGlyph(Font::Glyph(letter.letter, reach), corner + letter.pen, em, outlineColor);
    }
  }
  for (const PlacedLetter& letter : layout.letters) {
    const Vec2 pen = corner + letter.pen;
    painter.DrawGlyph(Font::Glyph(letter.letter, 0), pen, em, ColorOf(letter));
    if (!letter.underlined) continue;
    // One piece per letter, as wide as its advance, so that neighbouring pieces join into a line.
    // At size 50 it lies from 10 to 6 below the pen.
    painter.FillRect({pen + Vec2(0, kUnderlineBottom) * em, pen + Vec2(letter.advance, kUnderlineTop) * em},
                     ColorOf(letter));
  }
}

float Label::OutlineReach() const {
  // An explicit `outline` wins. Otherwise white, with a lightness of 1, gets one, and pure blue,
  // at 0.11, does not.
  return outline.value_or(Lightness(color) > kLightestWithoutOutline) ? outlineWidth : 0;
}

const StyledText& Label::Styled() const {
  const std::string& shown = Text();
  return cache->styled.Get(std::tie(shown, richText), [&] { return StyledText::Parse(shown, richText); });
}

TextFormat Label::Format() const {
  // This is part of the layout's key. It includes the outline, so a new `color` that crosses the
  // lightness threshold can cause a new layout.
  return {fontSize, minFontSize, lineSpacing, OutlineReach() / 2, wrap, ellipsis, AlignmentOf(align)};
}

const TextLayout& Label::Layout() const {
  const StyledText& styled = Styled();
  const TextFormat format = Format();
  // Only the size counts: letters are placed relative to the corner, so a rectangle that moves
  // keeps its layout.
  const Vec2 box = GetNode().LocalRect().Size();
  return cache->layout.Get(std::tie(cache->styled.version, format, box),
                           [&] { return TextLayout::Fit(styled, format, box); });
}

Color Label::ColorOf(const StyledLetter& letter) const {
  // Without the first test, having no tinted link would match every letter outside a link.
  if (letter.link != kNoLink && letter.link == tintedLink) return linkTint;
  return letter.color.value_or(color.WithAlpha(1));
}

}  // namespace engine
