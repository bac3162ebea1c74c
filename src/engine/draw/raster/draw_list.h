#pragma once

#include <span>
#include <vector>

#include "engine/draw/raster/device.h"

namespace engine {

// A frame's triangles, in as few batches as their textures and clips allow. They are held back until the
// frame is complete, so that no texture is written to while the device is drawing from it.
class DrawList {
 public:
  // Throws without a texture: the device would have nothing to read.
  void AddConvex(std::span<const Vertex> corners, const Texture* texture, const PixelBox& clip);
  // Draws everything and forgets it.
  void Flush(Device& device);

 private:
  std::vector<Batch> batches;  // kept from frame to frame for their memory
  std::size_t used = 0;
};

}  // namespace engine
