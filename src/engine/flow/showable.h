#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"

namespace engine {

// How something looks when it is wholly away, and how it travels between there and its authored pose.
struct Transition {
  float seconds = 0.2f;
  Ease ease = Ease::OutCubic;
  bool fade = true;
  Vec2 offset;
  float scale = 1;

  FIELDS(Transition, (), seconds, ease, fade, offset, scale)
};

// What views, popups and drawers share: a node that comes and goes with an animation in real time, and is inactive
// while hidden. Showing what shows, or hiding what hides, does nothing; either cuts the other short.
class Showable : public Component {
 public:
  enum class State { Hidden, Showing, Visible, Hiding };

  // The names of all whose nodes are active.
  static std::vector<std::string> ShowingNames();

  const std::string& Name() const { return GetNode().name; }
  State GetState() const { return state; }
  // From the start of showing to the start of hiding.
  bool IsShown() const { return state == State::Showing || state == State::Visible; }
  bool IsHidden() const { return state == State::Hidden; }

  void Show() { Appear(false); }
  void Hide() { Disappear(false); }
  void InstantShow() { Appear(true); }
  void InstantHide() { Disappear(true); }

  // What moves and scales. The whole node fades.
  Node& Container() const { return container ? *container : GetNode(); }

  void AddRequiredComponents(Node& node) override;

  Ref<Node> container;
  Transition showing;
  Transition hiding;
  SceneEvent<> onShowStarted;
  SceneEvent<> onShowFinished;
  SceneEvent<> onHideStarted;
  // The node is inactive by then.
  SceneEvent<> onHideFinished;

 protected:
  static Ref<Showable> FindNamed(std::string_view name, const std::type_info& kind);

  virtual void Appear(bool instant);
  virtual void Disappear(bool instant);
  virtual void FinishShowing();
  virtual void FinishHiding();

 private:
  struct Pose {
    float alpha = 1;
    Vec2 offset;
    float scale = 1;
  };

  static Pose Away(const Transition& transition);
  void Travel(const Transition& transition, Pose to, bool instant, void (Showable::*arrive)());
  void Strike(Pose next);

  State state = State::Hidden;
  Pose pose;
  Vec2 restPosition;
  Vec2 restScale{1, 1};
  Tween motion;

  FIELDS(Showable, (Component), container, showing, hiding, onShowStarted, onShowFinished, onHideStarted,
         onHideFinished)
};

}  // namespace engine
