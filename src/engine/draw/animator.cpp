/*
 * Plays keyframed states by writing node properties every frame. Play saves what the new state's
 * tracks are about to change, Pose writes the curves' values at the current time, and Leave puts
 * the saved values back. OnFrame takes at most one transition, advances the time, poses, fires the
 * events that were passed, and then loops or moves on at the end. `rest` runs parallel to the
 * current state's tracks, so the two must change together.
 */
#include "engine/draw/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using enum AnimatedProperty;

// Lies below 0 so that an event at time 0 counts as not yet fired.
constexpr float kBeforeTheStart = -1;

// The field behind a property that is a plain number.
float& FieldOf(const Node& node, AnimatedProperty property) {
  if (property == Fill) return node.Get<Image>()->fillAmount;
  if (property == Flash) return node.Get<Drawable>()->flashAmount;
  const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
  return group ? group->alpha : node.Get<Drawable>()->color.a;
}

float Read(const Node& node, AnimatedProperty property) {
  switch (property) {
    case X:
      return node.AnchoredPosition().x;
    case Y:
      return node.AnchoredPosition().y;
    case ScaleX:
      return node.Scale().x;
    case Scale:
    case ScaleY:
      return node.Scale().y;
    case Rotation:
      return node.Rotation();
    case Visible:
      return node.Get<Drawable>()->IsEnabled();
    default:
      return FieldOf(node, property);
  }
}

void Write(Node& node, AnimatedProperty property, float value) {
  switch (property) {
    case X:
      return node.SetAnchoredPosition({value, node.AnchoredPosition().y});
    case Y:
      return node.SetAnchoredPosition({node.AnchoredPosition().x, value});
    case Scale:
      return node.SetUniformScale(value);
    case ScaleX:
      return node.SetScale({value, node.Scale().y});
    case ScaleY:
      return node.SetScale({node.Scale().x, value});
    case Rotation:
      return node.SetRotation(value);
    case Visible:
      return node.Get<Drawable>()->SetEnabled(value >= 0.5f);
    default:
      FieldOf(node, property) = value;
  }
}

}  // namespace

// Reads only the last key of each track, so keys must be in order of time. A state with no keys or
// events has length 0.
float AnimatorState::Length() const {
  float length = 0;
  for (const AnimationTrack& track : tracks) {
    if (!track.keys.keys.empty()) length = std::max(length, track.keys.keys.back().x);
  }
  for (const AnimationEvent& event : events) length = std::max(length, event.time);
  return length;
}

// Checks the names once, so that OnFrame can follow `next` and `to` without meeting an unknown
// state. An empty `next` or `from` is allowed, an empty `to` is looked up like any other name.
void Animator::OnAfterDeserialize() const {
  const auto check = [&](const std::string& name) {
    if (!states.contains(name)) throw std::invalid_argument(fmt::format("unknown animator state '{}'", name));
  };
  for (const auto& [name, state] : states) {
    if (!state.next.empty()) check(state.next);
  }
  for (const AnimatorTransition& transition : transitions) {
    if (!transition.from.empty()) check(transition.from);
    check(transition.to);
  }
}

void Animator::Play(const std::string& state) {
  // Looked up first: an unknown state throws before anything has changed.
  const AnimatorState& entered = states.at(state);
  // Must precede the reads below, or `rest` would record the old state's pose instead of the
  // values from before it.
  Leave();
  for (const AnimationTrack& track : entered.tracks) rest.push_back(Read(NodeOf(track), track.property));
  current = state;
  time = 0;
  firedUpTo = kBeforeTheStart;
  Pose();
}

void Animator::OnEnabled() {
  if (current.empty() && !states.empty()) Play(states.begin()->first);
}

// Drops pending triggers but keeps the bools. With `current` cleared, the next OnEnabled starts
// over.
void Animator::OnDisabled() {
  Leave();
  triggers.clear();
}

void Animator::OnFrame() {
  if (current.empty()) return;
  // The first match in authored order wins.
  const auto transition = std::ranges::find_if(transitions, [&](const auto& candidate) { return Holds(candidate); });
  if (transition != transitions.end()) {
    triggers.erase(transition->trigger);
    Play(transition->to);
  }

  const AnimatorState& state = states.at(current);
  const float length = state.Length();
  // The end has been posed and its events fired, so nothing is written any more and the last pose
  // stays.
  if (!state.loop && state.next.empty() && firedUpTo >= length) return;
  time += (realTime ? RealDeltaTime() : DeltaTime()) * speed;
  Pose();
  if (!FireEventsUpTo(time) || time < length) return;
  if (state.loop && length > 0) {
    // Carries the overshoot into the next round: with length 1, time 1.25 becomes 0.25, and events
    // up to there fire on the next frame. The check for a length above 0 matters because fmod by 0
    // gives NaN.
    time = std::fmod(time, length);
    firedUpTo = kBeforeTheStart;
    Pose();
  } else if (!state.next.empty()) {
    Play(state.next);
  }
}

// Without a trigger, a transition from any state does not hold while its target is already
// playing, or it would restart it every frame. With a trigger it may restart it.
bool Animator::Holds(const AnimatorTransition& transition) const {
  return (transition.from.empty() ? transition.to != current || !transition.trigger.empty()
                                  : transition.from == current) &&
         (transition.trigger.empty() || triggers.contains(transition.trigger)) &&
         (transition.when.empty() || GetBool(transition.when)) && !GetBool(transition.unless);
}

void Animator::Leave() {
  for (std::size_t i = 0; !current.empty() && i < rest.size(); ++i) {
    const AnimationTrack& track = states.at(current).tracks[i];
    const bool nodeIsGone = track.node.GetLifetime().Ended();
    if (!nodeIsGone) Write(NodeOf(track), track.property, rest[i]);
  }
  rest.clear();
  current.clear();
  // Counts even when the same state is entered again, which comparing names in FireEventsUpTo
  // would miss.
  ++plays;
}

void Animator::Pose() {
  const std::vector<AnimationTrack>& tracks = states.at(current).tracks;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // Offsets are added to the saved position, not the present one, so they do not pile up: rest
    // 100 and key 20 give 120 on every frame.
    const bool isOffset = tracks[i].property == X || tracks[i].property == Y;
    Write(NodeOf(tracks[i]), tracks[i].property, tracks[i].keys.Evaluate(time) + (isOffset ? rest[i] : 0));
  }
}

bool Animator::FireEventsUpTo(float until) {
  const int play = plays;
  // Moved forward before the calls, so that an event which calls Play keeps the fresh start Play
  // has set. The window excludes `from` and includes `until`: an event at 0.2 fires in the step
  // from 0.1 to 0.2 and not in the one after.
  const float from = std::exchange(firedUpTo, until);
  for (const AnimationEvent& event : states.at(current).events) {
    if (event.time > from && event.time <= until) event.call.Call({});
    if (plays != play) return false;
  }
  return true;
}

}  // namespace engine
