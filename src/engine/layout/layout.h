#pragma once

#include "engine/scene/node.h"

namespace engine {

// Indexes a Vec2.
enum Axis { kAxisX, kAxisY };

// What a node asks of a layout on one axis. Room beyond the preferred sizes is shared out by `flexible`.
struct LayoutNeeds {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// Sizes its own node or places its children. Every enabled one runs in every frame's layout, outer ones first, and
// all widths before any height: nothing has to be marked as changed.
class LayoutController : public Component {
 public:
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Such a controller runs before the others of its node.
  virtual bool SizesOwnNode() const { return false; }

  void OnEnabled() override;
  void OnDisabled() override;

  FIELDS(LayoutController, (Component))
};

// Overrides what its node asks of a layout. A negative number leaves that wish as it is.
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  Vec2 minSize{-1, -1};
  Vec2 preferredSize{-1, -1};
  Vec2 flexible{-1, -1};

  FIELDS(LayoutElement, (Component), ignoreLayout, minSize, preferredSize, flexible)
};

namespace Layout {

// From the node's layout group or else its graphic, with its LayoutElement on top.
LayoutNeeds NeedsOf(const Node& node, Axis axis);
// Lays out the node and all below it now, for code that reads sizes in the same frame.
void Rebuild(Node& node);

}  // namespace Layout
}  // namespace engine
