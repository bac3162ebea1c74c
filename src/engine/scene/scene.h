#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace engine {

// All nodes of a world, and the running of their hooks.
class Scene {
 public:
  Scene();
  static Scene& Current();

  // Replaces every root that is not kept across scenes with those of assets/scenes/<name>.yaml. Throws DataError,
  // and has then changed nothing.
  void Load(const std::string& sceneName);
  // The same, in the next frame.
  Task<> LoadAsync(std::string sceneName);
  const std::string& Name() const { return name; }

  // The hidden node whose children are the roots.
  Node& Stage() { return *stage; }
  // The hidden, inactive node under which templates are kept.
  Node& Shelf() { return *shelf; }
  int NodeCount() const;

  // After the new roots' OnAttached and OnEnabled, before their first frame.
  Event<const std::string&> onLoaded;

 private:
  friend class Component;
  friend class Node;
  friend class World;

  void StartRunning(Component& component);
  void StopRunning(Component& component);
  void RunFirstFrames();
  // The hooks run for every enabled component, each with its bit in emptyHooks.
  enum class FrameHook : std::uint8_t { FixedStep = 1, Frame = 2, LateFrame = 4 };
  void RunEnabled(FrameHook hook);
  void NoteEmptyHook(const Component& component, FrameHook hook);
  void Announce(const std::function<void(Component&)>& tell);
  void DestroyDoomed();
  void FreeDestroyed();
  void DestroyAll();

  std::string name;
  std::unique_ptr<Node> stage;
  std::unique_ptr<Node> shelf;
  std::vector<Component*> running;  // In the order of enabling, with gaps until the frame ends.
  // Beside each of those, the frame hooks that it leaves empty, as their first calls showed: most components have
  // nothing to do in most of them, and skipping them spares a visit to each.
  std::vector<std::uint8_t> emptyHooks;
  std::vector<Ref<Component>> awaitingFirstFrame;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<std::unique_ptr<Object>> destroyed;  // Kept until the frame ends: their code may still be running.
  int lastId = 0;
  static constexpr std::size_t kNoGap = SIZE_MAX;
  std::size_t firstGap = kNoGap;  // In running.
};

// Searches of the whole scene, depth first. A component is found even before its OnAttached has run.
template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
  return Scene::Current().Stage().GetInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
  return Scene::Current().Stage().GetAllInChildren<T>(inactive);
}

// The first effectively active node of that name.
Ref<Node> FindNode(std::string_view name);

}  // namespace engine
