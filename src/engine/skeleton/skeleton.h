#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/draw/renderer.h"
#include "engine/skeleton/rig.h"

namespace engine {

// Shows a rig and plays one of its clips at a time, in scaled time. The pose is worked out only for drawing.
class Skeleton : public Renderer {
 public:
  // Numbered like the sides, so that a template can pass its side on.
  enum class Colours { Blue, Red };
  NESTED_ENUM_NAMES(Colours, Blue, Red)

  using Pose = std::array<BonePose, Rig::kMaxBones>;

  // Starts the clip, easing over from the one before; one that does not loop holds its last pose. Throws when the rig
  // has no such clip.
  const Clip& Play(std::string_view name, bool loop, float timeScale = 1);
  // Back to the rest pose at once, so that the next clip has nothing to ease from.
  void ResetPose();
  // Lights it up in its flash colour, fading over this time.
  void Flash(float seconds);
  // 1 when a flash begins, 0 when it is over.
  float FlashLeft() const;

  Pose CurrentPose() const;
  void Draw(Painter& painter) const override;
  void OnEnabled() override;

  std::shared_ptr<const Rig> rig;
  std::string skin;
  Colours colours = Colours::Blue;
  // Looped whenever it is enabled, if set.
  std::string startClip;
  // Shows nothing unless a clip is under way.
  bool hideWhenStill = false;
  // The clip's events by name, as their times pass.
  Event<const std::string&> onEvent;

  FIELDS(Skeleton, (Renderer), rig, skin, colours, startClip, hideWhenStill)

 private:
  struct Playback {
    // The fraction of the clip that shows at this scaled time.
    float ProgressAt(double time) const;

    const Clip* clip = nullptr;
    double start = 0;
    float timeScale = 1;
    bool loop = false;
  };

  Pose PoseOf(const Playback& playback, double time) const;
  bool Shows(const Rig::Part& part) const;
  Routine RaiseEvents(Playback playback);

  Playback current;
  Playback previous;
  Routine events;
  double flashEnd = 0;
  float flashSeconds = 1;
};

}  // namespace engine
