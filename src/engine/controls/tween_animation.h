#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"

namespace engine {

// One authored tween. `from` and `to` are relative to the pose in which the target was first played: offsets for Move
// and Rotate, factors for Scale and Fade. Left out, they are that pose. Punch and Shake take their strength from `to`.
struct AuthoredTween {
  enum class Property { Move, Scale, Rotate, Fade, PunchScale, Shake };
  NESTED_ENUM_NAMES(Property, Move, Scale, Rotate, Fade, PunchScale, Shake)

  std::string id;
  Property property = Property::Scale;
  // The animation's own node unless this is set.
  Ref<Node> target;
  std::optional<Vec2> from;
  std::optional<Vec2> to;
  float seconds = 0.3f;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Bindings onStart;
  Bindings onComplete;

  FIELDS(AuthoredTween, (), id, property, target, from, to, seconds, delay, ease, loops, loopType, onStart, onComplete)
};

// Tweens written in a template: a pulse, a pop, a spin.
class TweenAnimation : public Component {
 public:
  // Starts them all, unless they are playing.
  void Play();
  void Restart();
  void RestartById(const std::string& id);
  // Stops them and puts the targets back as they were.
  void Rewind();
  bool IsPlaying() const;

  void OnEnabled() override;
  void OnDisabled() override;

  std::vector<AuthoredTween> tweens;
  // Plays from the start whenever the component is enabled.
  bool autoPlay = true;
  bool realTime = true;
  // When the last of the playing tweens completes.
  SceneEvent<> onComplete;

 private:
  struct Track {
    Vec2 rest;
    Tween tween;
  };

  Node& TargetOf(const AuthoredTween& authored) const { return authored.target ? *authored.target : GetNode(); }
  void RememberPose();
  void Start(std::size_t index);
  Tween Make(const AuthoredTween& authored, Vec2 rest);

  std::vector<Track> tracks;

  FIELDS(TweenAnimation, (Component), tweens, autoPlay, realTime, onComplete)
};

}  // namespace engine
