#pragma once

#include <string>

#include "core/text/string_ext.h"

namespace korvel::ads {

// In screen pixels from the top left corner.
struct AdsRect {
  AdsRect() = default;
  AdsRect(float x, float y, float width, float height) : width(width), height(height), top(y), left(x), x(x), y(y) {}

  std::string ToString() const {
    return StringExt::Format("(x:{0}, y:{1}, width:{2}, height:{3})", x, y, width, height);
  }

  float width = 0;
  float height = 0;
  float top = 0;
  float left = 0;
  float x = 0;
  float y = 0;
};

}  // namespace korvel::ads
