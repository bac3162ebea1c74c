#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_event.h"

namespace engine {

// X and Y are offsets from where the node stood. Alpha is that of the node's CanvasGroup, or else of its
// drawable. Visible enables the drawable while the value is at least 0.5.
enum class AnimatedProperty { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Flash, Fill, Visible };
ENUM_NAMES(AnimatedProperty, X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Flash, Fill, Visible)

struct AnimationTrack {
  Ref<Node> node;  // none: the animator's own
  AnimatedProperty property = AnimatedProperty::X;
  Curve keys;  // times are in seconds

  FIELDS(AnimationTrack, (), node, property, keys)
};

struct AnimationEvent {
  float time = 0;
  Bindings call;

  FIELDS(AnimationEvent, (), time, call)
};

struct AnimatorState {
  // Up to its last key or event.
  float Length() const;

  bool loop = false;
  std::string next;  // follows at the end; without one the last pose is held
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  FIELDS(AnimatorState, (), loop, next, tracks, events)
};

// Taken as soon as all the conditions that it has hold.
struct AnimatorTransition {
  std::string from;  // none: from any other state
  std::string to;
  std::string trigger;  // was fired, and is used up
  std::string when;     // this bool is set
  std::string unless;   // this bool is not

  FIELDS(AnimatorTransition, (), from, to, trigger, when, unless)
};

// Plays authored states on the nodes around it. It begins in its first state whenever it is enabled, and
// a state that is left puts back what it changed.
class Animator : public Component {
 public:
  // From the beginning. Throws for an unknown state.
  void Play(const std::string& state);
  const std::string& CurrentState() const { return current; }

  void SetBool(const std::string& name, bool value) { bools[name] = value; }
  bool GetBool(const std::string& name) const { return bools.contains(name) && bools.at(name); }
  void SetTrigger(const std::string& name) { triggers.insert(name); }

  void OnAfterDeserialize() const;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  OrderedMap<std::string, AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  float speed = 1;
  bool realTime = false;

 private:
  bool Holds(const AnimatorTransition& transition) const;
  void Leave();
  void Pose();
  // False when an event has changed the state.
  bool FireEventsUpTo(float until);
  Node& NodeOf(const AnimationTrack& track) const { return track.node ? *track.node : GetNode(); }

  std::map<std::string, bool> bools;
  std::set<std::string> triggers;
  std::string current;
  std::vector<float> rest;  // what each track's property was when the state began
  float time = 0;
  float firedUpTo = 0;
  int plays = 0;

  FIELDS(Animator, (Component), states, transitions, speed, realTime)
};

}  // namespace engine
