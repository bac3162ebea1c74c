/*
 * Compares the wanted area with the applied one on each frame, so that a new area or a flipped
 * switch reaches the panel without being announced.
 */
#include "engine/layout/safe_area.h"

#include "engine/world_local.h"

namespace engine {
namespace {

const WorldLocal<Rect> screenSafeArea(Rect{{0, 0}, {kScreenWidth, kScreenHeight}});

}  // namespace

Rect SafeArea::ScreenSafeArea() { return *screenSafeArea; }

void SafeArea::SetScreenSafeArea(const Rect& area) { *screenSafeArea = area; }

Rect SafeArea::GetSafeArea() const {
  Rect area = ScreenSafeArea();
  if (!applyTop) area.max.y = kScreenHeight;
  if (!applyBottom) area.min.y = 0;
  return area;
}

void SafeArea::OnFrame() {
  const Rect area = GetSafeArea();
  // Nothing is applied at first, so the first call goes through even for the whole screen.
  if (std::exchange(applied, area) == area) return;
  const Vec2 screen(kScreenWidth, kScreenHeight);
  Panel().SetAnchors(area.min / screen, area.max / screen);
  Panel().SetOffsets({}, {});
  onApplied();
}

}  // namespace engine
