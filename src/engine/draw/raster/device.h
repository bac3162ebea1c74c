#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/draw/picture.h"

namespace engine {

// In pixels from the top left.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelBox&) const = default;
};

struct Vertex {
  float x = 0, y = 0;  // pixels from the top left
  Pixel color;
  float u = 0, v = 0;  // 0 to 1 across the texture
};

class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(int x, int y, const Picture& picture) = 0;
};

// Triangles that share a texture and a clip.
struct Batch {
  const Texture* texture = nullptr;
  PixelBox clip;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

// Fills textured triangles. All colours here are premultiplied by their alpha, so edges filter without a
// dark fringe, and a colour with no alpha adds light in the same batch as the rest.
class Device {
 public:
  virtual ~Device() = default;
  virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;
  virtual void Fill(const PixelBox& box, Pixel color) = 0;
  virtual void Draw(std::span<const Batch> batches) = 0;
};

}  // namespace engine
