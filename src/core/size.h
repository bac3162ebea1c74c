#pragma once

#include "engine/data/fields.h"

namespace korvel {

struct Size {
  Size operator*(float factor) const { return {width * factor, height * factor}; }
  bool operator==(const Size&) const = default;

  float width = 0;
  float height = 0;

  FIELDS(Size, (), width, height)
};

}  // namespace korvel
