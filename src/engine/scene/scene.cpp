/*
 * Loads scenes onto the stage and drives component hooks through the `running` list. A component's
 * runningSlot is its index in both `running` and `emptyHooks`, so the two must change together.
 * Disabling only leaves a gap, and destroyed objects are kept, so that a hook can do either while
 * the list is being walked. FreeDestroyed closes the gaps and frees the objects, and so must not
 * run during such a walk.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/data/assets.h"
#include "engine/scene/node_builder.h"
#include "engine/world.h"

namespace engine {
namespace {

int CountBelow(const Node& node) {
  int count = node.ChildCount();
  for (int i = 0; i < node.ChildCount(); ++i) count += CountBelow(node.Child(i));
  return count;
}

// An inactive child hides its whole subtree, so a match is active in the scene if `parent` is.
Node* FindActive(const Node& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.Child(i);
    if (!child.IsActive()) continue;
    if (Node* found = child.name == name ? &child : FindActive(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// Activity spreads down from the stage; the shelf stays inactive, and with it all that is kept
// there.
Scene::Scene() : stage(new Node("", 0)), shelf(new Node("", 0)) { stage->activeInScene = true; }

Scene& Scene::Current() { return World::Current().GetScene(); }

void Scene::Load(const std::string& sceneName) {
  const DataTree content = DataTree::MakeMap({{"children", Assets::Load("scenes/" + sceneName)}});
  // Built before any old root goes, so that a failure leaves the present scene as it was.
  Node& holder = NodeBuilder::Build(content, sceneName);
  for (const Ref<Node>& root : stage->Children()) {
    // The hooks of one root may already have destroyed another in the snapshot.
    if (root && !root->persistent) root->DestroyNow();
  }
  name = sceneName;

  std::vector<Component*> affected;
  for (const Ref<Node>& root : holder.Children()) {
    root->MoveUnder(*stage);
    root->SpreadActivity(affected);
  }
  holder.DestroyNow();
  // Waits until all new roots are on the stage, so that the first hooks can find every one of
  // them.
  for (Component* component : affected) component->Reconcile();
  onLoaded.RaiseGuarded("A scene-loaded handler", name);
}

Task<> Scene::LoadAsync(std::string sceneName) {
  co_await NextFrame();
  Load(sceneName);
}

int Scene::NodeCount() const { return CountBelow(*stage); }

void Scene::StartRunning(Component& component) {
  component.runningSlot = static_cast<int>(running.size());
  running.push_back(&component);
  // No bit is set yet, so each hook is called until it proves empty.
  emptyHooks.push_back(0);
  if (!component.hadFirstFrame) awaitingFirstFrame.emplace_back(component);
}

void Scene::StopRunning(Component& component) {
  const auto slot = static_cast<std::size_t>(std::exchange(component.runningSlot, -1));
  running[slot] = nullptr;
  firstGap = std::min(firstGap, slot);
}

void Scene::RunFirstFrames() {
  // A first frame may enable more components; they land in the fresh list and get their turn in
  // the next round.
  while (!awaitingFirstFrame.empty()) {
    for (const Ref<Component>& component : std::exchange(awaitingFirstFrame, {})) {
      // One that is disabled by now keeps hadFirstFrame false, and StartRunning queues it again.
      // The exchange also drops duplicate entries.
      if (!component || !component->IsActiveAndEnabled() || std::exchange(component->hadFirstFrame, true)) continue;
      component->Call(&Component::OnFirstFrame);
    }
  }
}

void Scene::RunEnabled(FrameHook hook) {
  const auto bit = static_cast<std::uint8_t>(hook);
  void (Component::* const call)() = hook == FrameHook::FixedStep ? &Component::OnFixedStep
                                     : hook == FrameHook::Frame   ? &Component::OnFrame
                                                                  : &Component::OnLateFrame;
  // By index, and not past the present end: hooks enable further components.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    if (emptyHooks[i] & bit) continue;
    // A component enabled since RunFirstFrames has to wait for its first frame.
    if (Component* component = running[i]; component && component->hadFirstFrame) component->Call(call);
  }
}

void Scene::NoteEmptyHook(const Component& component, FrameHook hook) {
  // The hook may have disabled its own component, which then has no slot.
  if (component.runningSlot >= 0) emptyHooks[component.runningSlot] |= static_cast<std::uint8_t>(hook);
}

void Scene::Announce(const std::function<void(Component&)>& tell) {
  for (const Ref<Component>& listed : stage->GetAllInChildren<Component>()) {
    Component* component = listed;
    if (!component) continue;
    try {
      tell(*component);
    } catch (...) {
      component->LogHookError();
    }
  }
}

void Scene::DestroyDoomed() {
  // Last hooks can doom further objects, so this repeats until both lists stay empty.
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) component->DestroyNow();
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      if (node) node->DestroyNow();
    }
  }
}

void Scene::FreeDestroyed() {
  std::exchange(destroyed, {}).clear();
  // Those before the first gap keep their places, and are not visited.
  std::size_t kept = std::exchange(firstGap, kNoGap);
  if (kept == kNoGap) return;
  // Closes the gaps in order: [A, null, B, null, C] with the first gap at 1 becomes [A, B, C],
  // with B now in slot 1 and C in slot 2.
  for (std::size_t i = kept; i < running.size(); ++i) {
    if (!running[i]) continue;
    running[kept] = running[i];
    emptyHooks[kept] = emptyHooks[i];
    running[kept]->runningSlot = static_cast<int>(kept);
    ++kept;
  }
  running.resize(kept);
  emptyHooks.resize(kept);
}

void Scene::DestroyAll() {
  // What a last hook creates stays dormant.
  stage->activeInScene = false;
  // The count is asked anew each time, as hooks may add or remove children.
  for (Node* holder : {stage.get(), shelf.get()}) {
    while (holder->ChildCount() > 0) holder->Child(holder->ChildCount() - 1).DestroyNow();
  }
}

Ref<Node> FindNode(std::string_view name) { return FindActive(Scene::Current().Stage(), name); }

}  // namespace engine
