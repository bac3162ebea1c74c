/*
 * Draws a sprite, or a plain rectangle without one, into its node's rectangle, wholly or in part.
 * Draw chooses by fill method and amount between nothing, the whole, a bar and a pie. The bar and
 * the pie also end in DrawWhole, after shrinking the area or setting cuts on the painter, so they
 * need no code of their own for each image mode.
 */
#include "engine/draw/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace engine {

// The comparison is false for NaN, so NaN becomes 0, as negative amounts do.
void Image::SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite.Size() * spriteScale);
}

float Image::PreferredWidth() const {
  // A nine-slice asks only for its two rims, since its middle can shrink to nothing: borders of 20
  // and 20 at scale 0.5 prefer 20.
  return (IsSliced() ? sprite.Borders().left + sprite.Borders().right : sprite.Size().x) * spriteScale;
}

float Image::PreferredHeight(float) const {
  return (IsSliced() ? sprite.Borders().top + sprite.Borders().bottom : sprite.Size().y) * spriteScale;
}

void Image::Draw(Painter& painter) const {
  if (fill == FillMethod::None || fillAmount >= 1) return DrawWhole(painter, Area());
  // `fillAmount` is public and may bypass SetFillAmount; written this way round, the test also
  // stops NaN.
  if (!(fillAmount > 0)) return;
  fill == FillMethod::Radial ? DrawPie(painter, Area()) : DrawBar(painter, Area());
}

bool Image::IsSliced() const { return mode == ImageMode::Stretch && sprite.Borders() != Border{}; }

Rect Image::Area() const {
  const Rect rect = GetNode().LocalRect();
  if (mode != ImageMode::Fit || !sprite) return rect;
  // The tighter axis decides: a 100 x 50 sprite in a 200 x 200 rectangle gets min(2, 4) = 2 and
  // covers 200 x 100, centred.
  const Vec2 size = sprite.Size() * std::min(rect.Width() / sprite.Size().x, rect.Height() / sprite.Size().y);
  return {rect.Center() - size / 2.f, rect.Center() + size / 2.f};
}

void Image::DrawWhole(Painter& painter, const Rect& area) const {
  if (!sprite) {
    painter.FillRect(area);
  } else if (mode == ImageMode::Tile) {
    painter.DrawTiled(sprite, area, spriteScale);
  } else if (IsSliced()) {
    painter.DrawSliced(sprite, area, spriteScale);
  } else {
    painter.DrawStretched(sprite, area);
  }
}

// A nine-slice is made shorter, so that it keeps its round end; anything else is cut off.
void Image::DrawBar(Painter& painter, const Rect& area) const {
  const Vec2 axis = fill == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
  // Nonzero along the fill axis only: a horizontal fill of 0.25 on a width of 200 leaves 150
  // empty, taken from the right, or from the left when reversed.
  const Vec2 empty = area.Size() * axis * (1 - fillAmount);
  const Rect full = fillReversed ? Rect{area.min + empty, area.max} : Rect{area.min, area.max - empty};
  if (IsSliced()) return DrawWhole(painter, full);
  painter.CutTo({{{full.min, axis}, {full.max, -axis}}});
  DrawWhole(painter, area);
}

// In wedges of at most half a turn, which are convex.
void Image::DrawPie(Painter& painter, const Rect& area) const {
  // The normal of the pie's edge after that many turns. At 0 it is (1, 0), which keeps the right
  // half; negated at a quarter turn it is (0, 1), which keeps the top half. Together they leave
  // the top right quarter.
  const auto onward = [&](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return Vec2(fillReversed ? -std::cos(angle) : std::cos(angle), -std::sin(angle));
  };
  // An amount of 0.75 gives the wedges 0 to 0.5 and 0.5 to 0.75. Each CutTo replaces the one
  // before.
  for (float start = 0; start < fillAmount; start += 0.5f) {
    const float end = std::min(start + 0.5f, fillAmount);
    painter.CutTo({{{area.Center(), onward(start)}, {area.Center(), -onward(end)}}});
    DrawWhole(painter, area);
  }
}

}  // namespace engine
