#pragma once

#include <array>

#include "engine/draw/raster/device.h"

namespace engine {

// Blends a textured, tinted triangle onto `target`, with bilinear filtering. The clip lies within the target, and
// the texture is at least 2 x 2. Triangles that share an edge share no pixel.
void FillTriangle(Picture& target, const Picture& texels, std::array<Vertex, 3> corners, const PixelBox& clip);

}  // namespace engine
