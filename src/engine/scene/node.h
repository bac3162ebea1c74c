#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace engine {

// Whether a search also looks at nodes whose own switch, or that of a node on the way to them, is off.
enum class Inactive { Skip, Include };

// What stays as it was when a node changes its parent.
enum class Keep { World, Local };

// A place in the scene: a name, a 2D transform, a rectangle anchored in its parent's, components and children.
// Nodes of the battlefield just leave the rectangle empty. y is up, and angles are degrees anticlockwise.
class Node final : public Object {
  mutable Affine worldTransform;
  Node* parent = nullptr;
  mutable bool stale = true;  // Then so is everything below.
  // False while no child has been refreshed since this node went stale, so that marking it again need not visit them.
  mutable bool freshBelow = false;

 public:
  // Without a parent it is a root of the scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  // At the end of the frame; until then nothing changes.
  void Destroy();
  void DestroyNow();
  // Lets a root outlive the loading of another scene.
  void KeepAcrossScenes() { persistent = true; }

  // Never reused within a world.
  int Id() const { return id; }
  // "Canvas/Lobby/PlayButton"
  std::string Path() const;

  // The node's own switch.
  bool IsActive() const { return active; }
  // Whether it and all above it are switched on.
  bool IsActiveInScene() const { return activeInScene; }
  void SetActive(bool value);

  // Absent for a root.
  Ref<Node> Parent() const;
  Node& Root();
  // The node becomes the last child; null makes it a root.
  void SetParent(Node* newParent, Keep keep = Keep::World);
  // True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // A snapshot, safe to walk while the children change.
  std::vector<Ref<Node>> Children() const;
  // Clamped to the siblings that there are.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }
  // A child by name, or a node further down by "Child/Grandchild".
  Ref<Node> FindChild(std::string_view path) const;
  // The nearest node below from which the path leads somewhere, at any depth.
  Ref<Node> FindDescendant(std::string_view path) const;

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::unique_ptr<Component>(new T())));
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // T may be a base class or an interface.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? *existing : AddComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components) Collect(*component, all);
    return all;
  }
  // On this node, then depth first below it.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    return dynamic_cast<T*>(
        FindComponent([](Component& component) { return dynamic_cast<T*>(&component) != nullptr; }, inactive));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> all;
    FindComponent([&all](Component& component) { return Collect(component, all), false; }, inactive);
    return all;
  }
  // On this node, then on each above it.
  template <class T>
  Ref<T> GetInParent() const {
    Ref<T> found;
    for (const Node* node = this; node && !found; node = node->parent) found = node->Get<T>();
    return found;
  }
  // The first component, in the order of GetInChildren, that `matches`.
  Component* FindComponent(const std::function<bool(Component&)>& matches, Inactive inactive) const;

  // In the world. Under a screen canvas the world is the logical screen.
  Vec2 Position() const { return WorldTransform().origin; }
  void SetPosition(Vec2 value);
  // Of the pivot, from the parent's pivot.
  Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
  void SetLocalPosition(Vec2 value) { SetAnchoredPosition(value - AnchorPoint()); }
  // Scale and rotation are relative to the parent.
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value) { Change(scale, value); }
  void SetUniformScale(float value) { SetScale({value, value}); }
  Vec2 WorldScale() const;
  float Rotation() const { return rotation; }
  void SetRotation(float degrees) { Change(rotation, degrees); }
  float WorldRotation() const;
  // The sum of `depth` from the root down.
  float WorldDepth() const;
  const Affine& WorldTransform() const {
    if (stale) Refresh();
    return worldTransform;
  }
  Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform()(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Unapply(worldPoint); }

  // The anchors are fractions of the parent's rectangle; the size is the span between them plus the size delta.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value) { Change(pivot, value); }
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 value) { Change(anchoredPosition, value); }
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }
  Vec2 Size() const {
    if (stale) Refresh();
    return size;
  }
  // Whatever the anchors are.
  void SetSize(Vec2 value);
  // The rectangle's corners, from the two anchors.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  // Around the pivot.
  Rect LocalRect() const { return {-Size() * pivot, Size() * (Vec2(1) - pivot)}; }
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

  std::string name;
  // The third coordinate, away from the viewer. It moves nothing on the screen.
  float depth = 0;
  // For physics and ray queries.
  int layer = 0;

 private:
  friend class Component;
  friend class Scene;
  friend class NodeBuilder;

  Node(std::string name, int id);

  template <class T>
  static void Collect(Component& component, std::vector<Ref<T>>& all) {
    if (T* found = dynamic_cast<T*>(&component)) all.emplace_back(found);
  }

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkStale();
  }

  void MarkStale();
  void Refresh() const;
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;

  // Makes a child that takes no part in the scene until UpdateActivity.
  Node& AddDormantChild(std::string childName);
  void MoveUnder(Node& newParent);
  std::unique_ptr<Node> Detach();
  void Discard(const Component& component);
  void UpdateActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void CollectSubtree(std::vector<Node*>& nodes);

  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec2 anchoredPosition;
  Vec2 scale{1, 1};
  float rotation = 0;
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta;

  mutable Vec2 size;

  int id;
  bool active = true;
  bool activeInScene = false;
  bool persistent = false;
  bool dying = false;
};

}  // namespace engine
