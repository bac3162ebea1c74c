#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/base/ref.h"
#include "engine/data/fields.h"

namespace engine {

class Node;

// A piece of behaviour on a node. An error in a hook is logged and ends only that call.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *ownNode; }
  // The name under which its class is registered.
  std::string ClassName() const;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Between OnEnabled and OnDisabled: it is enabled and its node is effectively active.
  bool IsActiveAndEnabled() const { return runningSlot >= 0; }

  // At the end of the frame.
  void Destroy();
  void DestroyNow();

  // Makes a routine this component's, so that it ends with this node and with StopAllRoutines.
  Routine Adopt(Routine routine);
  void StopAllRoutines();

  // Adds the components that this one needs beside it; they come first.
  virtual void AddRequiredComponents(Node&) {}
  // Once, when its node is first active, even if the component is disabled. Fields have been read by then.
  virtual void OnAttached() {}
  virtual void OnEnabled() {}
  virtual void OnFirstFrame() {}
  // The scene stops calling these three on a component whose class leaves them as they are here.
  virtual void OnFixedStep();
  virtual void OnFrame();
  virtual void OnLateFrame();
  virtual void OnDisabled() {}
  // Only if OnAttached ran.
  virtual void OnDestroyed() {}
  // These three reach every component on an active node, enabled or not.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class NodeBuilder;
  friend class Scene;

  // Runs whichever hooks are owed after the component or its node was switched.
  void Reconcile();
  void Call(void (Component::*hook)());
  void LogHookError() const;
  void Retire();

  Node* ownNode = nullptr;
  std::vector<std::shared_ptr<detail::Fiber>> ownRoutines;
  int runningSlot = -1;
  bool enabled = true;
  bool hasAttached = false;
  bool hadFirstFrame = false;
  bool isRetiring = false;

  FIELDS(Component, (), enabled)
};

}  // namespace engine
