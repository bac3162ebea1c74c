#include "engine/draw/raster/draw_list.h"

namespace engine {

void DrawList::AddConvex(std::span<const Vertex> corners, const Texture& texture, const PixelBox& clip) {
  if (batches.empty() || batches.back().texture != &texture || batches.back().clip != clip) {
    batches.push_back({&texture, clip, vertices.size(), indices.size()});
  }
  const int first = static_cast<int>(vertices.size() - batches.back().firstVertex);
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (int i = 2; i < std::ssize(corners); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void DrawList::Flush(Device& device) {
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& batch = batches[i];
    const bool last = i + 1 == batches.size();
    const std::size_t endVertex = last ? vertices.size() : batches[i + 1].firstVertex;
    const std::size_t endIndex = last ? indices.size() : batches[i + 1].firstIndex;
    device.Draw(*batch.texture, std::span(vertices).subspan(batch.firstVertex, endVertex - batch.firstVertex),
                std::span(indices).subspan(batch.firstIndex, endIndex - batch.firstIndex), batch.clip);
  }
  vertices.clear();
  indices.clear();
  batches.clear();
}

}  // namespace engine
