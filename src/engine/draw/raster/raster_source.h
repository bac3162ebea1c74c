#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/geometry.h"
#include "engine/draw/picture.h"

namespace engine {

struct Raster {
  Picture picture;  // premultiplied; empty when there is no ink
  Rect bounds;      // what the picture covers, in the source's units, y up
};

// Something that can be turned into pixels at any scale: a drawing, a glyph, a photo.
class RasterSource {
 public:
  RasterSource();
  RasterSource(const RasterSource&) = delete;
  virtual ~RasterSource() = default;

  // Never reused, so an atlas can outlive a source.
  std::uint64_t Id() const { return id; }

  // In the source's own units.
  virtual Vec2 Extent() const = 0;
  virtual Raster Rasterise(float pixelsPerUnit) const = 0;
  // False when every scale gives the same pixels.
  virtual bool Scalable() const { return true; }
  // The same work as Rasterise, packed to run on another thread even after the source is gone; or none.
  virtual std::function<Raster()> RasteriseLater(float /*pixelsPerUnit*/) const { return nullptr; }
  // Whether RasteriseLater gives work, known without packing any.
  virtual bool CanRasteriseLater() const { return false; }

 private:
  std::uint64_t id;
};

// Premultiplies a picture that covers `bounds`, and cuts away its empty margins, which cost time to fill.
Raster MakeRaster(const Picture& picture, const Rect& bounds);

}  // namespace engine
