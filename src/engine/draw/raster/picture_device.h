#pragma once

#include "engine/draw/raster/device.h"

namespace engine {

// Draws into a picture in memory, with no display. SDL's own software renderer is no use for this: it
// neither filters textures nor places corners between pixels, so its pictures would not be the window's.
class PictureDevice : public Device {
 public:
  void Resize(int width, int height);
  const Picture& Result() const { return target; }

  std::unique_ptr<Texture> CreateTexture(int width, int height) override;
  void Fill(const PixelBox& box, Pixel color) override;
  void Draw(std::span<const Batch> batches) override;

 private:
  Picture target;
};

}  // namespace engine
