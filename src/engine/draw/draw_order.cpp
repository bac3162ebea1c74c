/*
 * Lists what is to be drawn, from back to front. Collect walks the scene tree and hands each node
 * a copy of the state gathered above it: canvas order, opacity, hit flags and clip. Add turns each
 * enabled drawable into an item with that state, and List sorts the items.
 */
#include "engine/draw/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/draw/canvas.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/graphic.h"
#include "engine/draw/mask.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Inherited : DrawItem {
  bool underCanvas = false;
};

// Nearly every component is none of these, and finding that out by dynamic_cast is slow.
template <class T>
const T* AsExactly(const Component& component) {
  // Compares exact types, so a class derived from T does not match.
  return &typeid(component) == &typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

void EnterCanvas(const Canvas& canvas, Inherited& state) {
  // A nested canvas changes nothing unless it overrides sorting. One that does takes its own order
  // and the full screen as clip, but stays in the root's overlay or world group.
  if (state.underCanvas && !canvas.overrideSorting) return;
  if (!state.underCanvas) state.overlay = canvas.mode == CanvasMode::Overlay;
  state.underCanvas = true;
  state.sortingLayer = canvas.sortingLayer;
  state.sortingOrder = canvas.sortingOrder;
  state.clip = kScreenRect;
}

void EnterGroup(const CanvasGroup& group, Inherited& state) {
  state.alpha *= Clamp01(group.alpha);
  state.interactable &= group.interactable;
  state.blocksHits &= group.blocksHits;
}

void EnterMask(const Mask& mask, Inherited& state) {
  const Rect rect = mask.GetNode().LocalRect();
  state.clip = state.clip.Intersection(ScreenRectOf(mask.GetNode(), {rect.min + mask.inset, rect.max - mask.inset}));
}

void Add(Drawable& drawable, const Inherited& state, std::vector<DrawItem>& items) {
  DrawItem item = state;
  item.drawable = &drawable;
  if (state.underCanvas) {
    item.graphic = dynamic_cast<Graphic*>(&drawable);
  } else if (const auto* renderer = dynamic_cast<const Renderer*>(&drawable)) {
    item.sortingLayer = renderer->sortingLayer;
    item.sortingOrder = renderer->sortingOrder;
  } else {
    return;
  }
  items.push_back(item);
}

// `state` is taken by value, so what one branch changes does not reach its siblings.
void Collect(const Node& node, Inherited state, bool graphicsOnly, std::vector<DrawItem>& items) {
  const Mask* mask = nullptr;
  // Canvases and groups are gathered before any drawable is added, so they apply to this node's
  // own drawables whatever the order of its components.
  for (const auto& component : node.Components()) {
    if (const auto* canvas = AsExactly<Canvas>(*component)) {
      if (!canvas->IsEnabled()) return;
      EnterCanvas(*canvas, state);
    } else if (component->IsEnabled()) {
      if (const auto* group = AsExactly<CanvasGroup>(*component)) EnterGroup(*group, state);
      if (!mask) mask = AsExactly<Mask>(*component);
    }
  }
  // Even when only graphics are wanted, the walk goes on below a node outside any canvas, since a
  // canvas may come further down.
  if (state.underCanvas || !graphicsOnly) {
    for (const auto& component : node.Components()) {
      auto* drawable = component->IsEnabled() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
      if (drawable) Add(*drawable, state, items);
    }
  }
  // Applied after the node's own drawables were added, so a mask clips only what is below it.
  if (mask) EnterMask(*mask, state);
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActive()) Collect(node.Child(i), state, graphicsOnly, items);
  }
}

std::vector<DrawItem> List(bool graphicsOnly) {
  std::vector<DrawItem> items;
  Collect(Scene::Current().Stage(), {}, graphicsOnly, items);
  if (graphicsOnly) std::erase_if(items, [](const DrawItem& item) { return !item.graphic; });
  // World items come before overlays, as false sorts before true. Ties keep the order of the walk,
  // parents before children, which is why the sort must be stable.
  std::ranges::stable_sort(
      items, {}, [](const DrawItem& item) { return std::tuple(item.overlay, item.sortingLayer, item.sortingOrder); });
  return items;
}

}  // namespace

std::vector<DrawItem> ListDrawables() { return List(false); }

std::vector<DrawItem> ListGraphics() { return List(true); }

}  // namespace engine
