#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/graphic.h"

namespace engine {

struct StyledLetter;
struct StyledText;
struct TextFormat;
struct TextLayout;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// Text on a canvas. It wraps and shrinks to fit its rectangle, and lets fingers pass unless `hitTest` is set.
class Label : public Graphic {
 public:
  Label();
  ~Label() override;

  // The term in the current language with its parameters filled in, in the form for the parameter "count", or else
  // `text`. Markup is still in it.
  const std::string& Text() const;
  // Shows that text and no longer the term.
  void SetText(std::string newText);
  void SetTerm(std::string newTerm);
  // Stands for "{[name]}" in the term's translation.
  void SetParameter(const std::string& name, std::string value);

  // What a reader sees: without markup.
  std::string PlainText() const;
  // Whether it spills out of its rectangle even at `minFontSize`.
  bool Overflows() const;
  // The box around the letters, in the node's own space.
  Rect TextBounds() const;
  // Where a caret stands before that byte of the text, in the node's own space.
  float CaretX(std::size_t byteOffset) const;

  // The index of the <link="id"> at a point of the node's own space, or -1.
  int LinkAt(Vec2 local) const;
  std::string LinkId(int link) const;
  // One link at a time has a colour of its own; -1 for none.
  void TintLink(int link, Color tint);

  void OnAfterDeserialize() const;
  void Draw(Painter& painter) const override;
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

  std::string text;
  std::string term;
  float fontSize = 44;
  float minFontSize = 32;
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1;
  bool wrap = true;
  // Ends in "…" instead of overflowing: for names that players choose.
  bool ellipsis = false;
  // Reads <color=#rrggbb>, <u> and <link="id">. Leave it off for anything that a player wrote.
  bool richText = false;
  // Unless it is set, light letters have the outline and dark ones do not.
  std::optional<bool> outline;
  float outlineWidth = 0.12f;  // in ems
  Color outlineColor{0.141f, 0.102f, 0.239f, 1};

 private:
  struct Cache;

  float OutlineReach() const;
  const StyledText& Styled() const;
  TextFormat Format() const;
  const TextLayout& Layout() const;
  Color ColorOf(const StyledLetter& letter) const;

  std::map<std::string, std::string> parameters;
  int tintedLink = -1;
  Color linkTint;
  std::unique_ptr<Cache> cache;

  FIELDS(Label, (Graphic), text, term, fontSize, minFontSize, align, lineSpacing, wrap, ellipsis, richText, outline,
         outlineWidth, outlineColor)
};

}  // namespace engine
