#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

inline constexpr int kNoLink = -1;

struct StyledLetter {
  char32_t letter = 0;
  std::size_t offset = 0;  // of its first byte in the source text
  float advance = 0;       // in ems
  std::optional<Color> color;
  int link = kNoLink;
  bool underlined = false;
};

// A text as measured letters.
struct StyledText {
  // With `markup`, reads <color=#rrggbb>, <link="id">, <u> and their closing tags. Anything else is text.
  static StyledText Parse(std::string_view text, bool markup);

  std::string Plain() const;

  std::vector<StyledLetter> letters;
  std::vector<std::string> links;
};

}  // namespace engine
