/*
 * Brings a component's hooks into line with its switches. SetEnabled, changes of node activity and
 * Retire all end in Reconcile, which compares what should run with what the scene is running and
 * calls the hooks that are owed. Destruction goes through Retire, so OnDisabled comes before
 * OnDestroyed, and both before the lifetime ends.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/data/class_table.h"
#include "engine/scene/scene.h"

namespace engine {

std::string Component::ClassName() const {
  const ClassInfo* info = FindClass(typeid(*this));
  return info ? info->name : TypeName(typeid(*this));
}

void Component::SetEnabled(bool value) {
  enabled = value;
  Reconcile();
}

void Component::Reconcile() {
  if (!hasAttached && !isRetiring && ownNode->IsActiveInScene()) {
    // Set before the call, so that a hook that switches the component does not attach it twice.
    hasAttached = true;
    Call(&Component::OnAttached);
  }
  // Worked out after OnAttached, which may have disabled or destroyed the component.
  const bool shouldRun = enabled && !isRetiring && ownNode->IsActiveInScene();
  if (shouldRun == IsActiveAndEnabled()) return;
  if (shouldRun) {
    Scene::Current().StartRunning(*this);
    Call(&Component::OnEnabled);
  } else {
    Scene::Current().StopRunning(*this);
    Call(&Component::OnDisabled);
  }
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    LogHookError();
  }
}

void Component::OnFixedStep() { Scene::Current().NoteEmptyHook(*this, Scene::FrameHook::FixedStep); }

void Component::OnFrame() { Scene::Current().NoteEmptyHook(*this, Scene::FrameHook::Frame); }

void Component::OnLateFrame() { Scene::Current().NoteEmptyHook(*this, Scene::FrameHook::LateFrame); }

void Component::LogHookError() const {
  LogError("{} on {}: {}", ClassName(), ownNode->Path(), ErrorText(std::current_exception()));
}

void Component::Destroy() { Scene::Current().doomedComponents.emplace_back(this); }

void Component::DestroyNow() {
  if (isRetiring) return;
  Retire();
  EndLifetime();
  // The scene's list takes the object over, so that it is not freed while its own method runs.
  ownNode->Discard(*this);
}

void Component::Retire() {
  if (std::exchange(isRetiring, true)) return;
  Reconcile();
  if (hasAttached) Call(&Component::OnDestroyed);
  StopAllRoutines();
}

Routine Component::Adopt(Routine routine) {
  if (!routine.fiber) return routine;
  routine.fiber->host = this;
  if (isRetiring || !ownNode->IsActiveInScene()) routine.Stop();
  std::erase_if(ownRoutines, [](const auto& fiber) { return !fiber->IsRunning(); });
  ownRoutines.push_back(routine.fiber);
  return routine;
}

void Component::StopAllRoutines() {
  for (const auto& fiber : ownRoutines) {
    // A routine that another component adopted later still stands in this list, but is no longer
    // this one's to stop.
    if (fiber->host == this) fiber->Stop();
  }
  ownRoutines.clear();
}

}  // namespace engine
