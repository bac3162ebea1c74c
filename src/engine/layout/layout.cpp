/*
 * Runs the enabled layout controllers in order of depth, first for all widths and then for all
 * heights. Controllers enter and leave a world-wide list as they are enabled and disabled; the
 * layout phase runs that list, while Rebuild runs the same passes on one subtree at once. NeedsOf
 * supplies the wishes of a single node.
 */
#include "engine/layout/layout.h"

#include "engine/draw/graphic.h"
#include "engine/layout/layout_group.h"
#include "engine/world.h"

namespace engine {
namespace {

int RunOrder(const LayoutController& controller) {
  int depth = 0;
  for (const Node* node = controller.GetNode().Parent(); node; node = node->Parent()) ++depth;
  // Doubling the depth leaves room for two ranks per level: a node without a parent has 0 and 1,
  // its children 2 and 3.
  return 2 * depth + (controller.SizesOwnNode() ? 0 : 1);
}

void Run(const std::vector<Ref<LayoutController>>& controllers) {
  // A list of its own, so controllers that are enabled or disabled by a layout do not disturb the
  // loop.
  std::vector<std::pair<int, Ref<LayoutController>>> ordered;
  for (const auto& controller : controllers) {
    if (controller && controller->IsEnabled()) ordered.emplace_back(RunOrder(*controller), controller);
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto pass : {&LayoutController::SetLayoutHorizontal, &LayoutController::SetLayoutVertical}) {
    for (const auto& [order, controller] : ordered) {
      if (controller) (controller.Get()->*pass)();
    }
  }
}

struct Running {
  Running() {
    World::Current().On(Phase::Layout).Add([this] { Run(controllers); });
  }

  std::vector<Ref<LayoutController>> controllers;
};

void Override(float& wish, float authored) {
  // Zero counts as a wish; only negative numbers leave the old value.
  if (authored >= 0) wish = authored;
}

}  // namespace

void LayoutController::OnEnabled() { Local<Running>().controllers.emplace_back(this); }

void LayoutController::OnDisabled() { std::erase(Local<Running>().controllers, this); }

LayoutNeeds Layout::NeedsOf(const Node& node, Axis axis) {
  LayoutNeeds needs;
  if (const Ref<LayoutGroup> group = node.Get<LayoutGroup>(); group && group->IsEnabled()) {
    needs = group->Needs(axis);
  } else if (const Ref<Graphic> graphic = node.Get<Graphic>(); graphic && graphic->IsEnabled()) {
    // Height depends on the node's width, for instance where text wraps, so widths must be settled
    // first.
    needs.preferred = axis == kAxisX ? graphic->PreferredWidth() : graphic->PreferredHeight(node.Size().x);
  }
  if (const Ref<LayoutElement> element = node.Get<LayoutElement>(); element && element->IsEnabled()) {
    Override(needs.min, element->minSize[axis]);
    Override(needs.preferred, element->preferredSize[axis]);
    Override(needs.flexible, element->flexible[axis]);
  }
  // A minimum of 80 lifts a preferred 50 to 80, so preferred is never below min.
  needs.preferred = std::max(needs.preferred, needs.min);
  return needs;
}

void Layout::Rebuild(Node& node) { Run(node.GetAllInChildren<LayoutController>()); }

}  // namespace engine
