#include "engine/draw/raster/draw_list.h"

#include <stdexcept>
#include <utility>

namespace engine {

void DrawList::AddConvex(std::span<const Vertex> corners, const Texture* texture, const PixelBox& clip) {
  if (!texture) throw std::logic_error("triangles without a texture");
  if (used == 0 || batches[used - 1].texture != texture || batches[used - 1].clip != clip) {
    Batch& fresh = used < batches.size() ? batches[used] : batches.emplace_back();
    ++used;
    fresh.texture = texture;
    fresh.clip = clip;
    fresh.vertices.clear();
    fresh.indices.clear();
  }
  Batch& batch = batches[used - 1];
  const int first = static_cast<int>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
  for (int i = 2; i < std::ssize(corners); ++i)
    batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

void DrawList::Flush(Device& device) { device.Draw({batches.data(), std::exchange(used, 0)}); }

}  // namespace engine
