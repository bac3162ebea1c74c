#include "engine/draw/raster/picture_device.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/draw/raster/triangle.h"

namespace engine {
namespace {

constexpr int kBands = 12;
constexpr unsigned kMostThreads = 4;

struct PictureTexture : Texture {
  PictureTexture(int width, int height) : texels(width, height) {}

  void Write(int x, int y, const Picture& picture) override {
    for (int row = 0; row < picture.height; ++row) {
      std::copy_n(&picture.At(0, row), picture.width, &texels.At(x, y + row));
    }
  }

  Picture texels;
};

void DrawRows(Picture& target, const Batch& batch, int firstRow, int endRow) {
  const int top = std::max(firstRow, batch.clip.y), bottom = std::min(endRow, batch.clip.y + batch.clip.height);
  if (top >= bottom) return;
  const Picture& texels = static_cast<const PictureTexture*>(batch.texture)->texels;
  for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
    const Vertex &a = batch.vertices[batch.indices[i]], &b = batch.vertices[batch.indices[i + 1]],
                 &c = batch.vertices[batch.indices[i + 2]];
    if (std::max({a.y, b.y, c.y}) < top || std::min({a.y, b.y, c.y}) > bottom) continue;
    FillTriangle(target, texels, {a, b, c}, {batch.clip.x, top, batch.clip.width, bottom - top});
  }
}

}  // namespace

void PictureDevice::Resize(int width, int height) {
  if (width != target.width || height != target.height) target = Picture(width, height);
}

std::unique_ptr<Texture> PictureDevice::CreateTexture(int width, int height) {
  return std::make_unique<PictureTexture>(width, height);
}

void PictureDevice::Fill(const PixelBox& box, Pixel color) {
  for (int y = box.y; y < box.y + box.height; ++y) std::fill_n(&target.At(box.x, y), box.width, color);
}

// A few threads take bands of rows in turn. No pixel is in two bands, so the result does not depend on them.
void PictureDevice::Draw(std::span<const Batch> batches) {
  std::atomic<int> nextBand = 0;
  const auto work = [&] {
    for (int band = nextBand++; band < kBands; band = nextBand++) {
      for (const Batch& batch : batches)
        DrawRows(target, batch, target.height * band / kBands, target.height * (band + 1) / kBands);
    }
  };
  static const unsigned threadCount = std::min(std::thread::hardware_concurrency(), kMostThreads);
  std::vector<std::jthread> others;
  for (unsigned i = 1; i < threadCount; ++i) others.emplace_back(work);
  work();
}

}  // namespace engine
