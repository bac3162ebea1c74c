#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace korvel::ColorExt {

// White for text that is no colour.
inline engine::Color Parse(std::string_view htmlColor) {
  return engine::Color::Parse(htmlColor).value_or(engine::kWhite);
}

}  // namespace korvel::ColorExt
