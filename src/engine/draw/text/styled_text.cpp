/*
 * Turns source text into a flat list of letters that each carry their own colour, link and
 * underline, and then measures them. A reader walks the text once, letting tags change the current
 * style, which is copied into the letters that follow. A second pass runs backwards over the
 * finished letters, because an advance depends on the letter that comes after.
 */
#include "engine/draw/text/styled_text.h"

#include "engine/draw/text/font.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

class StyleReader {
 public:
  StyledText Read(std::string_view text, bool markup) {
    for (std::size_t offset = 0; offset < text.size();) {
      // Only a '<' with a '>' somewhere behind it is tried as a tag. One that ApplyTag refuses is
      // read as an ordinary letter, so "a < b" keeps its sign.
      const std::size_t close = markup && text[offset] == '<' ? text.find('>', offset) : text.npos;
      if (close != text.npos && ApplyTag(text.substr(offset + 1, close - offset - 1))) {
        offset = close + 1;
        continue;
      }
      style.offset = offset;
      style.letter = DecodeUtf8(text, offset);
      style.color = colors.empty() ? std::nullopt : std::optional(colors.back());
      if (style.letter == U'\t') style.letter = U' ';
      // Other control characters are dropped, so "\r\n" leaves a single line feed.
      if (style.letter >= U' ' || style.letter == U'\n') result.letters.push_back(style);
    }
    return std::move(result);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
    if (name == "color") {
      const std::optional<Color> color = Color::Parse(value);
      if (!color) return false;
      colors.push_back(*color);
    } else if (name == "/color") {
      // Colours nest: this returns to the enclosing one, and a closing tag too many is swallowed.
      if (!colors.empty()) colors.pop_back();
    } else if (name == "link") {
      style.link = static_cast<int>(result.links.size());
      result.links.emplace_back(value);
    } else if (name == "/link") {
      style.link = kNoLink;
    } else if (name == "u" || name == "/u") {
      style.underlined = name == "u";
    } else {
      return false;
    }
    return true;
  }

  StyledText result;
  StyledLetter style;
  std::vector<Color> colors;
};

}  // namespace

StyledText StyledText::Parse(std::string_view text, bool markup) {
  StyledText styled = StyleReader().Read(text, markup);
  char32_t next = 0;
  for (auto letter = styled.letters.rbegin(); letter != styled.letters.rend(); ++letter) {
    const bool endsLine = letter->letter == U'\n';
    // Kerning does not reach across a line feed: in "AV\n" the V is measured against 0, and the A
    // against the V.
    letter->advance = endsLine ? 0 : Font::Advance(letter->letter, next);
    next = endsLine ? 0 : letter->letter;
  }
  return styled;
}

std::string StyledText::Plain() const {
  std::u32string plain;
  for (const StyledLetter& letter : letters) plain += letter.letter;
  return EncodeUtf8(plain);
}

}  // namespace engine
