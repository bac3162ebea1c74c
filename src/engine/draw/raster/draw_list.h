#pragma once

#include <span>
#include <vector>

#include "engine/draw/raster/device.h"

namespace engine {

// A frame's triangles, in as few batches as their textures and clips allow. They are held back until the
// frame is complete, so that no texture is written to while the device is drawing from it.
class DrawList {
 public:
  void AddConvex(std::span<const Vertex> corners, const Texture& texture, const PixelBox& clip);
  // Draws everything and forgets it.
  void Flush(Device& device);

 private:
  struct Batch {
    const Texture* texture;
    PixelBox clip;
    std::size_t firstVertex, firstIndex;
  };

  std::vector<Vertex> vertices;
  std::vector<int> indices;  // counted from their batch's first vertex
  std::vector<Batch> batches;
};

}  // namespace engine
