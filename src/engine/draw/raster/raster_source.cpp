#include "engine/draw/raster/raster_source.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "engine/draw/raster/device.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> nextId = 1;

// With one clear pixel around the ink where there is room, so that edges fade out under the filter.
PixelBox InkBox(const Picture& picture) {
  int left = picture.width, right = 0, top = picture.height, bottom = 0;
  for (int y = 0; y < picture.height; ++y) {
    const Pixel* row = &picture.At(0, y);
    int first = 0, end = picture.width;
    while (first < end && row[first].a == 0) ++first;
    if (first == end) continue;
    while (row[end - 1].a == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (right == 0) return {};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  return {left, top, std::min(right + 1, picture.width) - left, std::min(bottom + 1, picture.height) - top};
}

}  // namespace

RasterSource::RasterSource() : id(nextId++) {}

Raster MakeRaster(const Picture& picture, const Rect& bounds) {
  const PixelBox ink = InkBox(picture);
  if (ink.width == 0) return {};
  Picture cut(ink.width, ink.height);
  // SDL knows only this format here; it serves ours too, as the three colours are treated alike.
  SDL_PremultiplyAlpha(ink.width, ink.height, SDL_PIXELFORMAT_ARGB8888, &picture.At(ink.x, ink.y),
                       picture.width * sizeof(Pixel), SDL_PIXELFORMAT_ARGB8888, cut.pixels.data(),
                       cut.width * sizeof(Pixel));
  const Vec2 pixel = bounds.Size() / Vec2(picture.width, picture.height);
  const Vec2 corner = bounds.min + Vec2(ink.x, picture.height - ink.y - ink.height) * pixel;
  return {std::move(cut), {corner, corner + Vec2(ink.width, ink.height) * pixel}};
}

}  // namespace engine
