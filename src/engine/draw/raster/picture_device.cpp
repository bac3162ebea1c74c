#include "engine/draw/raster/picture_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// The four channels of a pixel, worked on at once.
using Channels = float __attribute__((ext_vector_type(4)));
using WholeChannels = int __attribute__((ext_vector_type(4)));
using ByteChannels = unsigned char __attribute__((ext_vector_type(4)));

constexpr float kFull = 255;

Channels Unpack(const Pixel* pixel) {
  ByteChannels bytes;
  std::memcpy(&bytes, pixel, sizeof bytes);
  return __builtin_convertvector(__builtin_convertvector(bytes, WholeChannels), Channels);
}

void Pack(Channels color, Pixel* pixel) {
  const Channels rounded = __builtin_elementwise_min(color + 0.5f, Channels(kFull));
  const auto bytes = __builtin_convertvector(__builtin_convertvector(rounded, WholeChannels), ByteChannels);
  std::memcpy(static_cast<void*>(pixel), &bytes, sizeof bytes);
}

struct PictureTexture : Texture {
  PictureTexture(int width, int height) : texels(width, height) {}

  void Write(int x, int y, const Picture& picture) override {
    for (int row = 0; row < picture.height; ++row) {
      std::copy_n(&picture.At(0, row), picture.width, &texels.At(x, y + row));
    }
  }

  Picture texels;
};

// Bilinear; x and y count texels from the centre of the first.
Channels Sample(const Picture& texels, float x, float y) {
  x = std::clamp(x, 0.f, texels.width - 1.001f);
  y = std::clamp(y, 0.f, texels.height - 1.001f);
  const int column = static_cast<int>(x), row = static_cast<int>(y);
  const Pixel* upper = texels.pixels.data() + row * texels.width + column;
  const Pixel* lower = upper + texels.width;
  const float across = x - column;
  const Channels top = Unpack(upper) * (1 - across) + Unpack(upper + 1) * across;
  const Channels bottom = Unpack(lower) * (1 - across) + Unpack(lower + 1) * across;
  return top + (bottom - top) * (y - row);
}

// A value that changes evenly over a triangle.
struct Gradient {
  Gradient(const std::array<Vertex, 3>& corners, float area, Channels a, Channels b, Channels c) : atFirst(a) {
    const auto& [p, q, r] = corners;
    perX = ((b - a) * (r.y - p.y) - (c - a) * (q.y - p.y)) / area;
    perY = ((c - a) * (q.x - p.x) - (b - a) * (r.x - p.x)) / area;
  }
  Channels At(float dx, float dy) const { return atFirst + perX * dx + perY * dy; }

  Channels atFirst, perX, perY;
};

// The first pixel whose centre is not before `edge`. Triangles that share an edge share no pixel.
int FirstPixelFrom(float edge, int lowest, int highest) {
  return static_cast<int>(std::clamp<float>(std::ceil(edge - 0.5f), lowest, highest));
}

float EdgeX(const Vertex& top, const Vertex& bottom, float y) {
  return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
}

void FillTriangle(Picture& target, const Picture& texels, std::array<Vertex, 3> corners, const PixelBox& clip) {
  std::ranges::sort(corners, {}, &Vertex::y);
  const auto& [p, q, r] = corners;
  const float area = (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
  if (!std::isnormal(area)) return;

  const auto texel = [&](const Vertex& v) { return Channels{v.u * texels.width - 0.5f, v.v * texels.height - 0.5f, 0, 0}; };
  const Gradient places(corners, area, texel(p), texel(q), texel(r));
  const Gradient tints(corners, area, Unpack(&p.color) / kFull, Unpack(&q.color) / kFull, Unpack(&r.color) / kFull);

  const int endRow = FirstPixelFrom(r.y, clip.y, clip.y + clip.height);
  for (int row = FirstPixelFrom(p.y, clip.y, clip.y + clip.height); row < endRow; ++row) {
    const float y = row + 0.5f;
    const float longEdge = EdgeX(p, r, y), shortEdge = y < q.y ? EdgeX(p, q, y) : EdgeX(q, r, y);
    const int first = FirstPixelFrom(std::min(longEdge, shortEdge), clip.x, clip.x + clip.width);
    const int end = FirstPixelFrom(std::max(longEdge, shortEdge), clip.x, clip.x + clip.width);
    Channels place = places.At(first + 0.5f - p.x, y - p.y), tint = tints.At(first + 0.5f - p.x, y - p.y);
    Pixel* pixels = &target.At(0, row);
    for (int x = first; x < end; ++x, place += places.perX, tint += tints.perX) {
      const Channels color = Sample(texels, place.x, place.y) * tint;
      Pack(color + Unpack(pixels + x) * (1 - color.w / kFull), pixels + x);
    }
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

void PictureDevice::Draw(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                         const PixelBox& clip) {
  const Picture& texels = static_cast<const PictureTexture&>(texture).texels;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    FillTriangle(target, texels, {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, clip);
  }
}

}  // namespace engine
