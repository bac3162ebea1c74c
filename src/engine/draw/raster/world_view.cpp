/*
 * Draws a frame by letting the drawables fill a list through the painter, then painting bars and
 * background on the device and flushing the list over them. The atlas and the list belong to the
 * view and serve one frame after another.
 */
#include "engine/draw/raster/world_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr Pixel kBarColor{0x14, 0x0e, 0x24, 0xff};

Paint PaintOf(const DrawItem& item) {
  const Drawable& drawable = *item.drawable;
  Paint paint{drawable.color, drawable.flashColor, drawable.flashAmount, drawable.additive};
  paint.tint.a *= item.alpha;
  return paint;
}

// Like Guarded, but its error names what was drawn.
void DrawGuarded(const Drawable& drawable, Painter& painter) {
  try {
    drawable.Draw(painter);
  } catch (...) {
    // The error ends here, so one failing drawable does not keep the later ones off the screen.
    LogError("Drawing the {} of {}: {}", drawable.ClassName(), drawable.GetNode().Path(),
             ErrorText(std::current_exception()));
  }
}

}  // namespace

WorldView::WorldView(Device& device, std::optional<std::chrono::milliseconds> patience)
    : device(device), atlas(device, patience) {}

PixelBox WorldView::ViewportIn(int width, int height) {
  // The tighter side sets the scale: 1000 x 960 pixels allow 0.926 across and 0.5 up, so the box
  // is 540 x 960 and starts at x = 230.
  const glm::ivec2 size(glm::round(kScreenSize * std::min(width / kScreenSize.x, height / kScreenSize.y)));
  return {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
}

void WorldView::Draw(int width, int height) {
  const PixelBox viewport = ViewportIn(width, height);
  atlas.BeginFrame(viewport.width * viewport.height);
  Painter painter(atlas, list, viewport);
  const Affine view = Camera::MainView();
  for (const DrawItem& item : ListDrawables()) {
    const Paint paint = PaintOf(item);
    if (paint.tint.a <= 0) continue;
    // Overlay items are placed in screen units already, so they skip the camera's view.
    painter.Begin(item.drawable->GetNode().WorldTransform(), item.overlay ? Affine() : view, item.clip, paint);
    DrawGuarded(*item.drawable, painter);
  }

  // The bar colour goes over the whole target, and the background then covers its middle.
  if (viewport != PixelBox{0, 0, width, height}) device.Fill({0, 0, width, height}, kBarColor);
  device.Fill(viewport, ToPixel(Camera::Main() ? Camera::Main()->background : Camera::kNight));
  list.Flush(device);
}

}  // namespace engine
