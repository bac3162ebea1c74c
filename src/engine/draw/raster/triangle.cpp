/*
 * Fills a triangle one row at a time. The edges give the span of pixels whose centres lie inside,
 * two gradients give the texture place and tint at the start of the span and their steps along it,
 * and FillSpan samples, tints and blends each pixel. Floats serve for the setup of a row, integers
 * for the pixels.
 */
#include "engine/draw/raster/triangle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// The channels of one or two pixels, worked on at once.
using Floats = float __attribute__((ext_vector_type(4)));
using Ints = std::int32_t __attribute__((ext_vector_type(4)));
using Words = std::uint16_t __attribute__((ext_vector_type(4)));
using Bytes = std::uint8_t __attribute__((ext_vector_type(4)));
using WordsOfTwo = std::uint16_t __attribute__((ext_vector_type(8)));
using BytesOfTwo = std::uint8_t __attribute__((ext_vector_type(8)));

// Weights run from 0 to kOne, so that weight times channel fits a word. Along a span values are 16.16 fixed point.
constexpr std::uint16_t kOne = 256, kOpaque = 255;
constexpr float kFixedOne = 65536;

Words Widen(Pixel pixel) { return __builtin_convertvector(std::bit_cast<Bytes>(pixel), Words); }

WordsOfTwo WidenTwo(const Pixel* pixels) {
  BytesOfTwo bytes;
  std::memcpy(&bytes, pixels, sizeof bytes);
  return __builtin_convertvector(bytes, WordsOfTwo);
}

// Reads a 2 x 2 block, so x + 1 and y + 1 must lie within the texture. The low 16 bits are the
// fraction, of which the top 8 become the weight: y = 1.25 is 81920, which gives row 1 and a
// weight of 64 out of 256 for the row below.
Words Sample(const Pixel* texels, int pitch, int x, int y) {
  const Pixel* upper = texels + (y >> 16) * pitch + (x >> 16);
  const WordsOfTwo down = static_cast<std::uint8_t>(y >> 8);
  const Words across = static_cast<std::uint8_t>(x >> 8);
  const WordsOfTwo columns = (WidenTwo(upper) * (kOne - down) + WidenTwo(upper + pitch) * down) >> 8;
  return (columns.lo * (kOne - across) + columns.hi * across) >> 8;
}

// The colour is added as it is, so it must already be multiplied by its alpha. At alpha 255 the
// old pixel keeps a weight of 1, and 255 * 1 >> 8 is 0, so nothing shines through. A colour
// brighter than its alpha can pass 255, hence the minimum before narrowing to bytes.
void Blend(Words color, Pixel& onto) {
  const Words sum = color + (Widen(onto) * (kOne - color.wwww) >> 8);
  onto = std::bit_cast<Pixel>(__builtin_convertvector(__builtin_elementwise_min(sum, Words(kOpaque)), Bytes));
}

// A value along a row of pixels.
struct Run {
  Ints first, step;
};

// A value that changes evenly over a triangle.
class Gradient {
 public:
  template <class ValueAt>
  Gradient(const std::array<Vertex, 3>& corners, float area, Floats highest, ValueAt valueAt)
      : origin(corners[0]), highest(highest) {
    const auto& [p, q, r] = corners;
    atOrigin = valueAt(p);
    const Floats toQ = valueAt(q) - atOrigin, toR = valueAt(r) - atOrigin;
    // `area` is twice the signed area, so its sign cancels out and the corners may run either way
    // round. With p (0, 0), q (4, 0), r (0, 2) and a value rising by 1 towards q, perX is 1 * 2 /
    // 8 = 0.25.
    perX = (toQ * (r.y - p.y) - toR * (q.y - p.y)) / area;
    perY = (toR * (q.x - p.x) - toQ * (r.x - p.x)) / area;
  }

  // Both ends are kept from 0 to the highest value, and with them all between.
  Run Along(int x, int y, int count) const {
    const Floats start = atOrigin + perX * (x + 0.5f - origin.x) + perY * (y + 0.5f - origin.y);
    const Floats first = Fixed(start), last = Fixed(start + perX * static_cast<float>(count - 1));
    // A single pixel has equal ends, so its step is 0 and the divisor just has to avoid zero.
    const Floats step = (last - first) / static_cast<float>(std::max(count - 1, 1));
    return {__builtin_convertvector(first, Ints), __builtin_convertvector(step, Ints)};
  }

 private:
  Floats Fixed(Floats value) const {
    const Floats notNegative = value > 0 ? value : Floats(0);
    return (notNegative < highest ? notNegative : highest) * kFixedOne;
  }

  Vertex origin;
  Floats atOrigin, perX, perY, highest;
};

void FillSpan(Pixel* pixels, int count, const Picture& texture, Run place, Run tint) {
  const Pixel* texels = texture.pixels.data();
  const int pitch = texture.width;
  int x = place.first.x, y = place.first.y;
  for (int i = 0; i < count; ++i, x += place.step.x, y += place.step.y, tint.first += tint.step) {
    const Words weights = __builtin_convertvector(tint.first >> 16, Words);
    Blend(Sample(texels, pitch, x, y) * weights >> 8, pixels[i]);
  }
}

// The first pixel whose centre is not before `edge`.
int FirstPixelFrom(float edge, int lowest, int highest) {
  // Clamping comes before the cast, so a far-off edge cannot overflow the int. An edge at 2.5
  // gives pixel 2, whose centre is on it; one at 2.6 gives 3.
  const float bounded = std::clamp<float>(edge - 0.5f, lowest, highest);
  const int whole = static_cast<int>(bounded);
  return whole + (whole < bounded);
}

float EdgeX(const Vertex& top, const Vertex& bottom, float y) {
  return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
}

}  // namespace

void FillTriangle(Picture& target, const Picture& texels, std::array<Vertex, 3> corners, const PixelBox& clip) {
  // With the corners sorted, two triangles walk a shared edge from the same end, so EdgeX rounds
  // alike for both and leaves neither gap nor overlap.
  std::ranges::sort(corners, {}, &Vertex::y);
  const auto& [p, q, r] = corners;
  const float area = (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
  // Both gradients divide by the area, so zero, infinite and NaN areas stop here.
  if (!std::isnormal(area)) return;

  // Texels count from the centre of the first, and the last one needs a neighbour.
  const Floats size{static_cast<float>(texels.width), static_cast<float>(texels.height), 2, 2};
  // In a texture 64 wide, u = 1 is place 63.5, held to 62.99: texel 62 with 63 as its neighbour.
  // The last two lanes are filler and clamp to 0.
  const Gradient places(corners, area, size - 1.01f,
                        [&](const Vertex& v) { return Floats{v.u, v.v, 0, 0} * size - 0.5f; });
  const Gradient tints(corners, area, Floats(kOne), [](const Vertex& v) {
    return __builtin_convertvector(Widen(v.color), Floats) * static_cast<float>(kOne) / static_cast<float>(kOpaque);
  });

  const int endRow = FirstPixelFrom(r.y, clip.y, clip.y + clip.height);
  for (int row = FirstPixelFrom(p.y, clip.y, clip.y + clip.height); row < endRow; ++row) {
    const float y = row + 0.5f;
    const float longEdge = EdgeX(p, r, y), shortEdge = y < q.y ? EdgeX(p, q, y) : EdgeX(q, r, y);
    const int first = FirstPixelFrom(std::min(longEdge, shortEdge), clip.x, clip.x + clip.width);
    const int count = FirstPixelFrom(std::max(longEdge, shortEdge), clip.x, clip.x + clip.width) - first;
    if (count > 0)
      FillSpan(&target.At(first, row), count, texels, places.Along(first, row, count), tints.Along(first, row, count));
  }
}

}  // namespace engine
