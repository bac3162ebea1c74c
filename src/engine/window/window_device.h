#pragma once

#include <SDL.h>

#include <memory>

#include "engine/draw/raster/device.h"

namespace engine {

// What a window draws with.
class WindowDevice {
 public:
  // The graphics card where there is one, or where SDL_RENDER_DRIVER names a driver; else the processor.
  static std::unique_ptr<WindowDevice> Create(SDL_Window* window);
  virtual ~WindowDevice() = default;

  virtual Device& Target() = 0;
  // Returns the pixels to draw on: all of the window's, or fewer that Present stretches over it.
  virtual PixelBox BeginFrame(float renderScale) = 0;
  virtual void Present() = 0;
  // The window has lost what it showed, and the next Present must show all of it again.
  virtual void Expose() {}
};

}  // namespace engine
