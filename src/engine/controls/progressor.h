#pragma once

#include <vector>

#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"

namespace engine {

class Image;
class Label;

// A value between two ends that moves in real time and shows itself on its targets, each of which is optional.
class Progressor : public Component {
 public:
  enum class Format { Percent, Value, ValueOfMax };
  NESTED_ENUM_NAMES(Format, Percent, Value, ValueOfMax)

  float Min() const { return min; }
  float Max() const { return max; }
  void SetMin(float newMin);
  void SetMax(float newMax);

  // Where it stands now, which trails SetValue while it moves.
  float Value() const;
  // The same, from 0 to 1.
  float Progress() const;
  // These two move over `animationDuration`, unless the node is not active in the scene.
  void SetValue(float target);
  void SetProgress(float progress) { SetValue(Lerp(min, max, progress)); }
  void InstantSetValue(float target);
  void InstantSetProgress(float progress) { InstantSetValue(Lerp(min, max, progress)); }

  std::vector<Ref<Node>> TargetNodes() const;

  void OnAttached() override { Show(value); }

  float animationDuration = 0.3f;
  Ref<Image> fill;
  Ref<Label> label;
  Format format = Format::Percent;
  // Anchored at the progress across its parent.
  Ref<Node> slider;
  // As opaque as the progress.
  Ref<Image> fade;
  SceneEvent<float> onProgressChanged;

 private:
  float Clamped(float number) const { return std::max(min, std::min(number, max)); }
  void Show(float newValue);
  std::string Text() const;

  float min = 0;
  float max = 1;
  float value = 0;
  Tween motion;

  FIELDS(Progressor, (Component), min, max, value, animationDuration, fill, label, format, slider, fade,
         onProgressChanged)
};

}  // namespace engine
