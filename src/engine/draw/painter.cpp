/*
 * Turns the sprites, glyphs, rectangles and ribbons of a component into textured convex polygons
 * for the draw list. Begin has to come first for each component, as it replaces the spaces, clip
 * and paint and drops the cuts of the one before. Apart from ribbons, drawing is expressed as
 * patches, which map a source rectangle to a local one. DrawPatches tints them, skips what cannot
 * show, finds the source in the atlas at a fitting scale and adds the flash. AddPolygon is the
 * common end, where local positions become pixels.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/draw/raster/atlas.h"
#include "engine/draw/raster/draw_list.h"
#include "engine/draw/raster/sprite_source.h"
#include "engine/draw/screen.h"

namespace engine {

struct Painter::Corner {
  Vec2 position;
  Vec2 uv;
  Pixel color;
};

namespace {

// Cutting a convex polygon by a half-plane adds at most one corner, so a quad has room for four
// cuts.
constexpr std::size_t kMostCorners = 8;
constexpr float kInvisible = 0.002f;
constexpr Pixel kWhitePixel{255, 255, 255, 255};

const RasterSource& Solid() {
  static const auto solid = SpriteSource::FromPicture(Picture(2, 2, kWhitePixel));
  return *solid;
}

// White, fading out at its top and bottom.
const RasterSource& SoftBand() {
  static const auto band = [] {
    Picture picture(1, 6, kWhitePixel);
    // The picture is one pixel wide, so its first and last pixels are the whole top and bottom
    // rows.
    picture.pixels.front() = picture.pixels.back() = {};
    return SpriteSource::FromPicture(std::move(picture));
  }();
  return *band;
}

// Half-transparent (1, 0.5, 0) becomes (128, 64, 0, 128). When additive, the last byte is 0: under
// premultiplied blending, what is behind then keeps its full strength and the colour is added to
// it.
Pixel Premultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.a);
  return ToPixel((color * alpha).WithAlpha(additive ? 0 : alpha));
}

// One scale for a drawing that is stretched unevenly: the finer, unless that would be mostly wasted.
float CommonScale(Vec2 scale) {
  const auto [coarse, fine] = std::minmax({std::abs(scale.x), std::abs(scale.y)});
  // Scales of 3 and 4 give 4, but 1 and 5 give only 2.
  return std::min(fine, coarse * 2);
}

// The four edges of a nine-slice along one axis.
std::array<float, 4> Slices(float start, float end, float firstRim, float lastRim) {
  // From 0 to 100 with rims of 10 and 20, the edges are 0, 10, 80 and 100.
  return {start, start + firstRim, end - lastRim, end};
}

// Walks the edges in order, keeping the corners inside the plane and adding one where an edge
// crosses it, so the winding survives. A polygon wholly outside ends up empty, and further cuts
// leave it so.
template <class Corner>
void CutPolygon(std::vector<Corner>& polygon, const HalfPlane& plane) {
  std::vector<Corner> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    const float depthA = glm::dot(a.position - plane.point, plane.inward);
    const float depthB = glm::dot(b.position - plane.point, plane.inward);
    if (depthA >= 0) kept.push_back(a);
    if ((depthA >= 0) == (depthB >= 0)) continue;
    // The depths have different signs here, so the divisor is not zero. Depths of 3 and -1 put the
    // crossing at 0.75 of the way from `a` to `b`.
    const float t = depthA / (depthA - depthB);
    kept.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), a.color});
  }
  polygon = std::move(kept);
}

}  // namespace

// Screen y grows upwards and pixel y downwards, hence the origin at the viewport's lower edge and
// the negative height.
Painter::Painter(Atlas& atlas, DrawList& list, const PixelBox& viewport)
    : atlas(atlas),
      list(list),
      screenToPixels(Affine::From(Vec2(viewport.x, viewport.y + viewport.height), 0,
                                  Vec2(viewport.width, -viewport.height) / kScreenSize)) {}

void Painter::Begin(const Affine& localToWorld, const Affine& worldToScreen, const Rect& clip, const Paint& newPaint) {
  // Kept apart from the local transform so that UseWorldSpace can return to it later.
  worldToPixels = screenToPixels * worldToScreen;
  SetSpace(worldToPixels * localToWorld);
  const Rect exactClip = screenToPixels.Bounds(clip);
  // Whole pixels, because AddPolygon passes the clip on as integers.
  pixelClip = {glm::round(exactClip.min), glm::round(exactClip.max)};
  paint = newPaint;
  cut.clear();
}

void Painter::UseWorldSpace() { SetSpace(worldToPixels); }

void Painter::DropTint() { paint.tint = {1, 1, 1, paint.tint.a}; }

// Replaces earlier cuts instead of adding to them, and copies the planes, so the caller's may be
// temporary. They are compared with positions in the space that is current when something is
// drawn.
void Painter::CutTo(std::span<const HalfPlane> planes) { cut.assign(planes.begin(), planes.end()); }

void Painter::DrawSprite(const Sprite& sprite, const Affine& artToLocal, Color color) {
  if (!sprite) return;
  const Affine outer = localToPixels;
  // The patch below is the same rectangle on both sides, since the space itself now does the
  // placing.
  SetSpace(outer * artToLocal);
  DrawPatches(*sprite.Source(), 1, {{{sprite.Bounds(), sprite.Bounds()}}}, color);
  SetSpace(outer);
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& target, Color color) {
  if (!sprite) return;
  DrawPatches(*sprite.Source(), CommonScale(target.Size() / sprite.Size()), {{{sprite.Bounds(), target}}}, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& target, float scale) {
  if (!sprite || target.IsEmpty()) return;
  const Rect bounds = sprite.Bounds();
  const auto [left, top, right, bottom] = sprite.Borders();
  float rim = scale;
  // Borders of 30 and 30 at scale 1 in a target 40 wide shrink the rim to 40 / 60, so that the two
  // sides just meet. One factor serves both axes, which keeps the corners in shape; the tests
  // avoid dividing by zero.
  if (left + right > 0) rim = std::min(rim, target.Width() / (left + right));
  if (top + bottom > 0) rim = std::min(rim, target.Height() / (top + bottom));

  const auto fromX = Slices(bounds.min.x, bounds.max.x, left, right),
             fromY = Slices(bounds.min.y, bounds.max.y, bottom, top);
  const auto toX = Slices(target.min.x, target.max.x, left * rim, right * rim);
  const auto toY = Slices(target.min.y, target.max.y, bottom * rim, top * rim);
  std::array<Patch, 9> patches;
  for (std::size_t i = 0; i < patches.size(); ++i) {
    // Cells run row by row from the bottom left: 5 is column 2 of row 1, the middle of the right
    // edge.
    const auto cell = [column = i % 3, row = i / 3](const auto& xs, const auto& ys) {
      return Rect{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
    };
    patches[i] = {cell(fromX, fromY), cell(toX, toY)};
  }
  DrawPatches(*sprite.Source(), scale, patches, kWhite);
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& target, float scale) {
  const Vec2 tile = sprite.Size() * scale;
  // The loops advance by the tile, so a size of zero would never end.
  if (tile.x <= 0 || tile.y <= 0) return;
  const Rect bounds = sprite.Bounds();
  std::vector<Patch> patches;
  for (float y = 0; y < target.Height(); y += tile.y) {
    for (float x = 0; x < target.Width(); x += tile.x) {
      // Tiles at the far edges are cut, not squeezed: a width of 250 with tiles of 100 ends in one
      // of 50, which shows only the matching part of the sprite.
      const Vec2 size = glm::min(tile, target.Size() - Vec2(x, y));
      const Vec2 corner = target.min + Vec2(x, y);
      patches.push_back({{bounds.min, bounds.min + size / scale}, {corner, corner + size}});
    }
  }
  DrawPatches(*sprite.Source(), scale, patches, kWhite);
}

void Painter::DrawGlyph(const RasterSource& glyph, Vec2 pen, float fontSize, Color color) {
  // One generous box for any glyph; DrawPatch trims it to the bounds of the atlas region.
  constexpr Rect kAllInk{{-1, -1}, {3, 2}};  // in ems
  const Rect target{pen + kAllInk.min * fontSize, pen + kAllInk.max * fontSize};
  DrawPatches(glyph, fontSize, {{{kAllInk, target}}}, color);
}

void Painter::FillRect(const Rect& target, Color color) {
  constexpr Rect kMiddle{{-0.5f, -0.5f}, {0.5f, 0.5f}};
  DrawPatches(Solid(), 1, {{{kMiddle, target}}}, color);
}

// Goes straight to AddPolygon, so neither cuts nor the flash affect a ribbon. A single point draws
// nothing.
void Painter::DrawRibbon(std::span<const RibbonPoint> points) {
  const AtlasRegion band = atlas.Find(SoftBand(), 1);
  if (!band.texture) return;
  std::array<Corner, 4> quad;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The direction at a point runs from its previous to its next neighbour, or is one-sided at
    // the ends. Both quads that meet there share the same edge, which leaves no gap.
    const Vec2 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
    const Vec2 side = Normalized({-along.y, along.x}) * (points[i].width / 2);
    const Pixel color = Premultiplied(points[i].color * paint.tint, paint.additive);
    // The last edge becomes the first of the next quad, swapped so that the corners go round
    // instead of crossing over.
    quad = {quad[3], quad[2], Corner{points[i].position + side, band.uvAtMax, color},
            Corner{points[i].position - side, band.uvAtMin, color}};
    if (i > 0) AddPolygon(band, quad);
  }
}

void Painter::SetSpace(const Affine& toPixels) {
  localToPixels = toPixels;
  // Measured from the lengths of the transformed axes, so rotation makes no difference.
  pixelsPerLocal = CommonScale({glm::length(toPixels.x), glm::length(toPixels.y)});
}

void Painter::DrawPatches(const RasterSource& source, float localPerUnit, std::span<const Patch> patches, Color color) {
  color = color * paint.tint;
  const float scale = pixelsPerLocal * localPerUnit;
  const auto shows = [&](const Patch& patch) {
    return !localToPixels.Bounds(patch.to).Intersection(pixelClip).IsEmpty();
  };
  // Comes before the atlas lookup, so that nothing hidden is looked up. `isnormal` turns away a
  // scale of zero, infinity or NaN.
  if (color.a < kInvisible || !std::isnormal(scale) || std::ranges::none_of(patches, shows)) return;

  const AtlasRegion region = atlas.Find(source, scale);
  for (const Patch& patch : patches) DrawPatch(region, patch, color);
  if (paint.flashAmount < kInvisible) return;

  const AtlasRegion silhouette = atlas.Find(source, scale, Atlas::Look::Silhouette);
  Color flash = paint.flashColor;
  // The flash fades with what it covers: an opaque flash colour at an amount of 0.5 over alpha 0.5
  // is drawn at 0.25.
  flash.a *= paint.flashAmount * color.a;
  for (const Patch& patch : patches) DrawPatch(silhouette, patch, flash);
}

void Painter::DrawPatch(const AtlasRegion& region, const Patch& patch, Color color) {
  // Only the part that the region holds is drawn, and `place` shrinks the target to match: if 0 to
  // 10 maps to 0 to 100, ink from 2 to 8 lands on 20 to 80.
  const Rect ink = patch.from.Intersection(region.bounds);
  if (!region.texture || ink.IsEmpty()) return;

  const auto place = [&](Vec2 art) {
    return patch.to.min + (art - patch.from.min) / patch.from.Size() * patch.to.Size();
  };
  const auto uv = [&](Vec2 art) {
    return glm::mix(region.uvAtMin, region.uvAtMax, (art - region.bounds.min) / region.bounds.Size());
  };
  const Vec2 min = place(ink.min), max = place(ink.max), uvMin = uv(ink.min), uvMax = uv(ink.max);
  const Pixel pixel = Premultiplied(color, paint.additive);
  const std::array<Corner, 4> quad = {Corner{min, uvMin, pixel}, Corner{{max.x, min.y}, {uvMax.x, uvMin.y}, pixel},
                                      Corner{max, uvMax, pixel}, Corner{{min.x, max.y}, {uvMin.x, uvMax.y}, pixel}};
  if (cut.empty()) return AddPolygon(region, quad);

  std::vector<Corner> polygon(quad.begin(), quad.end());
  for (const HalfPlane& plane : cut) CutPolygon(polygon, plane);
  AddPolygon(region, polygon);
}

void Painter::AddPolygon(const AtlasRegion& region, std::span<const Corner> corners) {
  std::array<Vertex, kMostCorners> vertices;
  const std::size_t count = std::min(corners.size(), kMostCorners);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 pixel = localToPixels(corners[i].position);
    vertices[i] = {pixel.x, pixel.y, corners[i].color, corners[i].uv.x, corners[i].uv.y};
  }
  const glm::ivec2 corner(pixelClip.min), size(pixelClip.Size());
  // Cuts may leave fewer than three corners, which enclose no area.
  if (count >= 3) list.AddConvex({vertices.data(), count}, region.texture, {corner.x, corner.y, size.x, size.y});
}

}  // namespace engine
