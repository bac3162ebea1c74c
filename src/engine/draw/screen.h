#pragma once

#include "engine/base/geometry.h"

// Screen space is the logical screen: 1080 x 1920, y up, (0, 0) at the bottom left.
namespace engine {

class Node;

inline constexpr Vec2 kScreenSize{kScreenWidth, kScreenHeight};
inline constexpr Rect kScreenRect{{0, 0}, kScreenSize};

// From the node's world space to the screen: as it is under an overlay canvas, else through the main camera.
Affine WorldToScreen(const Node& node);
Vec2 LocalToScreen(const Node& node, Vec2 local);
Vec2 ScreenToLocal(const Node& node, Vec2 screen);
// The upright box around the node's rectangle, or around another rectangle of its own space.
Rect ScreenRectOf(const Node& node);
Rect ScreenRectOf(const Node& node, const Rect& local);

}  // namespace engine
