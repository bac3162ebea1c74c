#pragma once

#include "core/prelude.h"
#include "engine/draw/image.h"

namespace korvel {

// An image turned inside out: it covers the whole screen but for its node's rectangle, for eyes and fingers alike.
// Its sprite, a nine-slice that is opaque at its edges, gives the hole its shape.
class CutOutShade : public Image {
 public:
  bool Hits(Vec2 local) const override;
  void Draw(Painter& painter) const override;

 private:
  // This much of the hole's edge still stops a finger, so that none slips past the control onto its neighbour.
  float rim = 0;

  FIELDS(CutOutShade, (Image), rim)
};

}  // namespace korvel
