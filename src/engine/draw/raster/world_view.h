#pragma once

#include <chrono>
#include <optional>

#include "engine/draw/raster/atlas.h"
#include "engine/draw/raster/draw_list.h"

namespace engine {

// Draws the current world on a device.
class WorldView {
 public:
  static constexpr std::chrono::milliseconds kWindowPatience{4};

  // See Atlas for `patience`.
  WorldView(Device& device, std::optional<std::chrono::milliseconds> patience);

  // The largest box of the logical screen's shape in the middle of that many pixels.
  static PixelBox ViewportIn(int width, int height);

  // Bars fill what the viewport leaves.
  void Draw(int width, int height);

 private:
  Device& device;
  Atlas atlas;
  DrawList list;
};

}  // namespace engine
