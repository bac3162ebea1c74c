/*
 * Moves pixels between SDL surfaces and pictures, in both directions as RGBA32: one way copies
 * them, the other lends the picture's memory.
 */
#include "engine/draw/raster/surface.h"

#include <cstring>

namespace engine {

Picture ToPicture(const Surface& surface) {
  if (!surface) return {};
  const bool isRgba = surface->format->format == SDL_PIXELFORMAT_RGBA32;
  const Surface converted(isRgba ? nullptr : SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const SDL_Surface* rgba = isRgba ? surface.get() : converted.get();
  if (!rgba || rgba->w == 0) return {};
  Picture picture(rgba->w, rgba->h);
  const auto* row = static_cast<const std::byte*>(rgba->pixels);
  // SDL may pad its rows, so the source moves on by its pitch while the picture's rows lie close
  // together.
  for (int y = 0; y < picture.height; ++y, row += rgba->pitch) {
    std::memcpy(&picture.At(0, y), row, picture.width * sizeof(Pixel));
  }
  return picture;
}

Surface ViewAsSurface(const Picture& picture) {
  constexpr int kBytesPerPixel = sizeof(Pixel);
  // SDL does not own these pixels: the picture must outlive the surface and keep its storage.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.pixels.data()), picture.width,
                                                    picture.height, kBytesPerPixel * 8, picture.width * kBytesPerPixel,
                                                    SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine
