#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/draw/sprite.h"

namespace engine {

class Atlas;
class DrawList;
class RasterSource;
struct AtlasRegion;
struct PixelBox;

// How everything that one component draws is coloured.
struct Paint {
  Color tint;
  Color flashColor;
  float flashAmount = 0;
  bool additive = false;
};

struct RibbonPoint {
  Vec2 position;
  float width = 0;
  Color color;
};

// The points on the side of `point` that `inward` points to.
struct HalfPlane {
  Vec2 point;
  Vec2 inward;
};

// What a component draws with. Places are in its node's own space, and its paint is already applied.
class Painter {
 public:
  // `viewport` is where the logical screen lies on the device.
  Painter(Atlas& atlas, DrawList& list, const PixelBox& viewport);

  // Sets up for the next component. The clip is in screen space.
  void Begin(const Affine& localToWorld, const Affine& worldToScreen, const Rect& clip, const Paint& paint);

  // From here on, places are in world space.
  void UseWorldSpace();
  // From here on, only the alpha of the tint applies.
  void DropTint();
  void SetFlashAmount(float amount) { paint.flashAmount = amount; }
  // From here on, sprites are drawn only inside all of these.
  void CutTo(std::span<const HalfPlane> planes);

  // `artToLocal` places the sprite's art units (see Sprite::Bounds).
  void DrawSprite(const Sprite& sprite, const Affine& artToLocal, Color color = kWhite);
  void DrawStretched(const Sprite& sprite, const Rect& target, Color color = kWhite);
  // Nine-slice. The rim is drawn at `scale`, or smaller where the target has no room for it.
  void DrawSliced(const Sprite& sprite, const Rect& target, float scale);
  void DrawTiled(const Sprite& sprite, const Rect& target, float scale);
  void DrawGlyph(const RasterSource& glyph, Vec2 pen, float fontSize, Color color);
  void FillRect(const Rect& target, Color color = kWhite);
  // A band with smooth edges along the points.
  void DrawRibbon(std::span<const RibbonPoint> points);

 private:
  struct Corner;
  // Shows the part `from` of a source on `to`.
  struct Patch {
    Rect from, to;
  };

  void SetSpace(const Affine& toPixels);
  void DrawPatches(const RasterSource& source, float localPerUnit, std::span<const Patch> patches, Color color);
  void DrawPatch(const AtlasRegion& region, const Patch& patch, Color color);
  void AddPolygon(const AtlasRegion& region, std::span<const Corner> corners);

  Atlas& atlas;
  DrawList& list;
  Affine screenToPixels, worldToPixels, localToPixels;
  float pixelsPerLocal = 1;
  Rect pixelClip;
  Paint paint;
  std::vector<HalfPlane> cut;
};

}  // namespace engine
