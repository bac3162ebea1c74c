/*
 * Destroys child nodes, and runs an action one frame late as a routine that a component adopts.
 */
#include "core/scene/scene_node_ext.h"

namespace korvel::SceneNodeExt {

void RemoveAllChildren(const Node& node) {
  for (const Ref<Node>& child : node.Children()) child->Destroy();
}

void RemoveChild(const Node& node, std::string_view name) {
  if (const Ref<Node> child = node.FindChild(name)) child->Destroy();
}

// The action is taken by value, because the routine outlives the call.
Routine DelayNextFrame(std::function<void()> action) {
  co_await NextFrame();
  action();
}

void CallInNextFrame(Component& component, std::function<void()> action) {
  component.Adopt(DelayNextFrame(std::move(action)));
}

}  // namespace korvel::SceneNodeExt
