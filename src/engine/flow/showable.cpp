/*
 * Moves a node between hidden and shown through four states, with one tween at a time driving
 * `pose`. Appear and Disappear set the state and raise the start event, Travel goes from the
 * current pose to a target, and the Finish methods settle the state and raise the end event.
 * Strike is where alpha, position and scale are written, so `pose` has to match what it last
 * applied.
 */
#include "engine/flow/showable.h"

#include "engine/draw/canvas_group.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace engine {

std::vector<std::string> Showable::ShowingNames() {
  std::vector<std::string> names;
  for (const Ref<Showable>& showable : FindAllInScene<Showable>()) names.push_back(showable->Name());
  return names;
}

// The type must match exactly: a class derived from `kind` is not found.
Ref<Showable> Showable::FindNamed(std::string_view name, const std::type_info& kind) {
  for (Showable* showable : FindAllInScene<Showable>(Inactive::Include)) {
    if (showable->Name() == name && typeid(*showable) == kind) return showable;
  }
  return nullptr;
}

void Showable::AddRequiredComponents(Node& node) { node.GetOrAdd<CanvasGroup>(); }

// Every hook and handler on the way may show or hide this again, hence the looks at `state`.
void Showable::Appear(bool instant) {
  if (IsShown()) return;
  motion.Kill();
  const bool fromAway = std::exchange(state, State::Showing) == State::Hidden;
  GetNode().Get<CanvasGroup>()->interactable = true;
  GetNode().SetActive(true);
  if (state != State::Showing) return;
  Guarded(Name(), onShowStarted);
  if (state != State::Showing || !IsAlive()) return;
  // Only a start from Hidden jumps to the away pose; an interrupted hide turns back from where it
  // is.
  if (fromAway) Strike(Away(showing));
  Travel(showing, {}, instant, &Showable::FinishShowing);
}

void Showable::Disappear(bool instant) {
  if (state == State::Hidden) return GetNode().SetActive(false);
  if (state == State::Hiding && !instant) return;
  motion.Kill();
  // A second tap must not claim or buy again while it leaves.
  GetNode().Get<CanvasGroup>()->interactable = false;
  // An instant hide that overtakes a running one arrives here in Hiding and raises no second start
  // event.
  if (std::exchange(state, State::Hiding) != State::Hiding) Guarded(Name(), onHideStarted);
  if (state == State::Hiding && IsAlive()) Travel(hiding, Away(hiding), instant, &Showable::FinishHiding);
}

void Showable::FinishShowing() {
  state = State::Visible;
  Guarded(Name(), onShowFinished);
}

void Showable::FinishHiding() {
  state = State::Hidden;
  Strike({});
  GetNode().Get<CanvasGroup>()->interactable = true;
  GetNode().SetActive(false);
  Guarded(Name(), onHideFinished);
}

Showable::Pose Showable::Away(const Transition& transition) {
  return {transition.fade ? 0.0f : 1.0f, transition.offset, transition.scale};
}

void Showable::Travel(const Transition& transition, Pose to, bool instant, void (Showable::*arrive)()) {
  motion.Kill();
  if (instant || transition.seconds <= 0) {
    Strike(to);
    return (this->*arrive)();
  }
  const auto step = [this, from = pose, to](float t) {
    // The end takes `to` itself, because Strike compares floats exactly. Alpha is clamped for
    // eases that overshoot; offset and scale may follow them.
    Strike(t == 1 ? to
                  : Pose{Lerp(from.alpha, to.alpha, Clamp01(t)), Lerp(from.offset, to.offset, t),
                         Lerp(from.scale, to.scale, t)});
  };
  motion = tween::Between(this, 0.0f, 1.0f, transition.seconds, step).SetEase(transition.ease).InRealTime();
  motion.OnComplete([this, arrive] { (this->*arrive)(); });
}

// Touches only what changes, so that the rest is free for the screen's own code.
void Showable::Strike(Pose next) {
  Node& moved = Container();
  if (next.alpha != pose.alpha) GetNode().Get<CanvasGroup>()->alpha = next.alpha;
  if (next.offset != pose.offset) {
    // Read anew whenever the offset leaves zero, so a move made at rest is kept: rest x 100 with
    // offset 40 gives 140, and offset 0 gives 100 again.
    if (pose.offset == Vec2()) restPosition = moved.AnchoredPosition();
    moved.SetAnchoredPosition(restPosition + next.offset);
  }
  if (next.scale != pose.scale) {
    if (pose.scale == 1) restScale = moved.Scale();
    moved.SetScale(restScale * next.scale);
  }
  pose = next;
}

}  // namespace engine
