#pragma once

#include <SDL.h>

#include <memory>

#include "engine/draw/picture.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A copy of the surface; empty for no surface.
Picture ToPicture(const Surface& surface);
// A surface over the picture's own pixels, for reading only.
Surface ViewAsSurface(const Picture& picture);

}  // namespace engine
