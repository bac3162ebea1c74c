#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"

namespace engine {

enum class ImageMode {
  Stretch,  // fills the rectangle; as a nine-slice when the sprite has a border
  Fit,      // as large as fits, keeping its shape
  Tile,
};
ENUM_NAMES(ImageMode, Stretch, Fit, Tile)

// Horizontal grows from the left, Vertical from the bottom, Radial clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };
ENUM_NAMES(FillMethod, None, Horizontal, Vertical, Radial)

// A sprite on a canvas; without one, a plain rectangle of its colour.
class Image : public Graphic {
 public:
  float FillAmount() const { return fillAmount; }
  // Kept within 0 to 1.
  void SetFillAmount(float amount);
  // Gives the node the sprite's own size.
  void SetNativeSize();

  void Draw(Painter& painter) const override;
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

  Sprite sprite;
  ImageMode mode = ImageMode::Stretch;
  // The size of a nine-slice's rim, of a tile, and of the sprite as layout prefers it.
  float spriteScale = 1;
  FillMethod fill = FillMethod::None;
  bool fillReversed = false;
  float fillAmount = 1;

 private:
  bool IsSliced() const;
  Rect Area() const;
  void DrawWhole(Painter& painter, const Rect& area) const;
  void DrawBar(Painter& painter, const Rect& area) const;
  void DrawPie(Painter& painter, const Rect& area) const;

  FIELDS(Image, (Graphic), sprite, mode, spriteScale, fill, fillReversed, fillAmount)
};

}  // namespace engine
