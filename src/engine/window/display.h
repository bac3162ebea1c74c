#pragma once

#include "engine/base/geometry.h"
#include "engine/world_local.h"

namespace engine {

// The real pixels that the logical screen is drawn on. A window keeps the first three up to date.
struct Display {
  static Display& Current() { return Local<Display>(); }

  int width = static_cast<int>(kScreenWidth);
  int height = static_cast<int>(kScreenHeight);
  int dpi = 160;
  const int targetFrameRate = 60;
  // Below 1, the window draws that much smaller and stretches the picture.
  float renderScale = 1;
};

}  // namespace engine
