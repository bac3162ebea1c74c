#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/prelude.h"

// Whatever these destroy goes at the end of the frame.
namespace korvel::SceneNodeExt {

inline std::vector<Ref<Node>> FindAllChildren(const Node& node) { return node.Children(); }
// A child by name, or a node further down by "Child/Grandchild".
inline Ref<Node> Find(const Node& node, std::string_view name) { return node.FindChild(name); }

// The component's whole node.
inline void Destroy(const Component& component) { component.GetNode().Destroy(); }

void RemoveAllChildren(const Node& node);
inline void RemoveAllChildren(const Component& component) { RemoveAllChildren(component.GetNode()); }
void RemoveChild(const Node& node, std::string_view name);

template <class T = Component>
void RemoveAllComponents(const Node& node) {
  for (const Ref<T>& component : node.GetAll<T>()) component->Destroy();
}

template <class T>
void RemoveComponent(const Node& node) {
  if (const Ref<T> component = node.Get<T>()) component->Destroy();
}

Routine DelayNextFrame(std::function<void()> action);
// The same as a routine of the component, so it is dropped if that node goes off first.
void CallInNextFrame(Component& component, std::function<void()> action);

}  // namespace korvel::SceneNodeExt

namespace korvel {
// A node is its own transform.
namespace TransformExtension = SceneNodeExt;
}  // namespace korvel
