/*
 * Keeps the tree of nodes with its ownership, activity, sizes and transforms. A parent owns its
 * children, and what is destroyed moves to a list in the scene instead of being freed on the spot,
 * as its own hooks may still be running. Activity spreads down from UpdateActivity, which settles
 * the switches before it runs a hook. Refresh works out the size and world transform that a node
 * caches, and MarkStale carries a change down to the nodes that had been refreshed.
 */
#include "engine/scene/node.h"

#include <deque>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace engine {
namespace {

template <class T>
auto Locate(const std::vector<std::unique_ptr<T>>& owners, const T* object) {
  return std::ranges::find(owners, object, &std::unique_ptr<T>::get) - owners.begin();
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* object) {
  const auto position = owners.begin() + Locate(owners, object);
  std::unique_ptr<T> taken = std::move(*position);
  owners.erase(position);
  return taken;
}

}  // namespace

Node::Node(std::string name, int id) : name(std::move(name)), id(id) {}

Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
  Node& node = (parent ? *parent : Scene::Current().Stage()).AddDormantChild(std::move(name));
  node.UpdateActivity();
  return node;
}

Node& Node::AddDormantChild(std::string childName) {
  Node& child = *children.emplace_back(new Node(std::move(childName), ++Scene::Current().lastId));
  child.parent = this;
  return child;
}

void Node::Destroy() { Scene::Current().doomedNodes.emplace_back(this); }

void Node::DestroyNow() {
  // Set first, so that a hook that destroys the node again returns here, and so that
  // SpreadActivity finds the node inactive.
  if (std::exchange(dying, true) || !IsAlive()) return;
  UpdateActivity();
  std::vector<Node*> nodes;
  CollectSubtree(nodes);
  for (Node* node : nodes) {
    for (const Ref<Component>& component : node->GetAll<Component>()) {
      if (component) component->Retire();
    }
  }
  // The hooks may have moved nodes in or out.
  nodes.clear();
  CollectSubtree(nodes);
  for (Node* node : nodes) {
    for (const auto& component : node->components) component->EndLifetime();
    node->EndLifetime();
  }
  Scene::Current().destroyed.push_back(Detach());
}

void Node::CollectSubtree(std::vector<Node*>& nodes) {
  nodes.push_back(this);
  for (const auto& child : children) child->CollectSubtree(nodes);
}

std::unique_ptr<Node> Node::Detach() { return TakeOut(std::exchange(parent, nullptr)->children, this); }

void Node::Discard(const Component& component) {
  Scene::Current().destroyed.push_back(TakeOut(components, &component));
}

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool value) {
  if (std::exchange(active, value) != value) UpdateActivity();
}

void Node::UpdateActivity() {
  // All switches first, so that the first hook already finds everything that is coming.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Reconcile();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool now = active && !dying && parent && parent->activeInScene;
  // The nodes below depend on this one's state, so the walk ends where it is unchanged.
  if (std::exchange(activeInScene, now) == now) return;
  for (const auto& component : components) {
    if (!now) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActivity(affected);
}

// The top of every tree is one of the scene's two hidden holders, which have no id.
Ref<Node> Node::Parent() const { return parent && parent->id != 0 ? parent : nullptr; }

Node& Node::Root() { return Parent() ? parent->Root() : *this; }

void Node::SetParent(Node* newParent, Keep keep) {
  Node& holder = newParent ? *newParent : Scene::Current().Stage();
  if (&holder == parent || !IsAlive()) return;
  if (holder.IsWithin(*this)) throw std::invalid_argument("Cannot put " + Path() + " inside itself");
  const Vec2 oldPosition = Position();
  const Vec2 oldScale = WorldScale();
  const float oldRotation = WorldRotation();
  MoveUnder(holder);
  if (keep == Keep::World) {
    const Vec2 outer = holder.WorldScale();
    // A world scale of 6 under a holder of 2 becomes 3. Under a holder of 0 no scale could keep
    // it, so the node's own stays.
    SetScale({outer.x != 0 ? oldScale.x / outer.x : scale.x, outer.y != 0 ? oldScale.y / outer.y : scale.y});
    SetRotation(oldRotation - holder.WorldRotation());
    SetPosition(oldPosition);
  }
  // Comes last, so that the hooks find the node already in its new place.
  UpdateActivity();
}

void Node::MoveUnder(Node& newParent) {
  newParent.children.push_back(Detach());
  parent = &newParent;
  MarkStale();
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.emplace_back(child.get());
  return snapshot;
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  std::unique_ptr<Node> self = TakeOut(siblings, this);
  // The node is already out, so the index counts among the others: of A, B, C and D, moving A to 2
  // gives B, C, A, D, and an index of 9 is cut to 3, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

Ref<Node> Node::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // The first child of that name decides: for a/b, a second child named a is not tried.
    return slash == std::string_view::npos ? Ref(child.get()) : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view path) const {
  // Goes level by level, so the path that starts nearest to this node wins.
  for (std::deque<const Node*> queue{this}; !queue.empty(); queue.pop_front()) {
    if (Ref<Node> found = queue.front()->FindChild(path)) return found;
    for (const auto& child : queue.front()->children) queue.push_back(child.get());
  }
  return nullptr;
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  component->ownNode = this;
  // The component has its node by now but is not yet in the list, so the ones it requires stand
  // before it and are attached first.
  component->AddRequiredComponents(*this);
  Component& added = *components.emplace_back(std::move(component));
  added.Reconcile();
  return added;
}

Component* Node::FindComponent(const std::function<bool(Component&)>& matches, Inactive inactive) const {
  for (const auto& component : components) {
    if (matches(*component)) return component.get();
  }
  for (const auto& child : children) {
    if (!child->active && inactive == Inactive::Skip) continue;
    if (Component* found = child->FindComponent(matches, inactive)) return found;
  }
  return nullptr;
}

void Node::SetPosition(Vec2 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

Vec2 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

float Node::WorldRotation() const { return parent ? parent->WorldRotation() + rotation : rotation; }

float Node::WorldDepth() const { return parent ? parent->WorldDepth() + depth : depth; }

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin, min);
  Change(anchorMax, max);
}

// Anchors at 0.25 and 0.75 of a parent 100 wide span 50, so a size of 80 is stored as 30.
void Node::SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Uses the size just set: offsets of 10 and -10 make it -20, and a pivot of 0.5 then gives a
  // position of 10 - 10 = 0.
  SetAnchoredPosition(min + sizeDelta * pivot);
}

Vec2 Node::AnchorSpan() const { return parent ? parent->Size() * (anchorMax - anchorMin) : Vec2(); }

Vec2 Node::AnchorPoint() const {
  // Measured from the parent's pivot: for a parent 100 wide with pivot 0.5 and both anchors at 0,
  // it is 100 * (0 - 0.5) = -50, the left edge.
  return parent ? parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) : Vec2();
}

void Node::MarkStale() {
  // A stale node has nothing fresh below it, so the walk ends there, and also where no child has
  // been refreshed since the last walk. Moving a node many times between two reads therefore costs
  // one walk.
  if (std::exchange(stale, true) || !std::exchange(freshBelow, false)) return;
  for (const auto& child : children) child->MarkStale();
}

void Node::Refresh() const {
  size = AnchorSpan() + sizeDelta;
  const Affine local = Affine::From(LocalPosition(), rotation, scale);
  worldTransform = parent ? parent->WorldTransform() * local : local;
  stale = false;
  // Without this the parent's next MarkStale would not reach the node, which would keep its old
  // transform.
  if (parent) parent->freshBelow = true;
}

}  // namespace engine
