/*
 * Renders one frame into a picture in memory, with a device and a world view made for that call.
 */
#include "engine/draw/snapshot.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/draw/raster/picture_device.h"
#include "engine/draw/raster/world_view.h"
#include "engine/draw/screen.h"

namespace engine {

Picture TakeSnapshot(int width) {
  constexpr int kNarrowest = 9, kWidest = 2160;
  if (width < kNarrowest || width > kWidest) {
    throw std::invalid_argument(fmt::format("a picture is {} to {} pixels wide", kNarrowest, kWidest));
  }
  // The logical screen sets the shape: 540 wide gives 540 * 1920 / 1080 = 960 high.
  const int height = std::lround(width * kScreenSize.y / kScreenSize.x);
  PictureDevice device;
  device.Resize(width, height);
  WorldView(device, std::nullopt).Draw(width, height);
  return device.Result();
}

}  // namespace engine
