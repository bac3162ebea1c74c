/*
 * Each change of the value or its ends goes through Show, which stores the value, updates the
 * targets that are set and raises onProgressChanged. SetValue gets there in steps of a tween,
 * InstantSetValue in one call.
 */
#include "engine/controls/progressor.h"

#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/tween/tweens.h"

namespace engine {

void Progressor::SetMin(float newMin) {
  min = newMin;
  Show(value);
}

void Progressor::SetMax(float newMax) {
  max = newMax;
  Show(value);
}

// Clamped on reading, as the ends may move past the stored value: 8 reads as 5 while the maximum
// is 5, and as 8 again once it is 10.
float Progressor::Value() const { return Clamped(value); }

// An empty or reversed range gives 0 rather than a division by zero.
float Progressor::Progress() const { return max > min ? (Value() - min) / (max - min) : 0; }

void Progressor::SetValue(float target) {
  if (animationDuration <= 0 || !GetNode().IsActiveInScene()) return InstantSetValue(target);
  // An earlier motion would keep writing its own steps over the new ones.
  motion.Kill();
  motion = tween::Between(this, Value(), Clamped(target), animationDuration, [this](float step) {
             Show(step);
           }).InRealTime();
}

void Progressor::InstantSetValue(float target) {
  motion.Kill();
  Show(Clamped(target));
}

std::vector<Ref<Node>> Progressor::TargetNodes() const {
  std::vector<Ref<Node>> nodes;
  if (fill) nodes.emplace_back(fill->GetNode());
  if (label) nodes.emplace_back(label->GetNode());
  if (slider) nodes.push_back(slider);
  if (fade) nodes.emplace_back(fade->GetNode());
  return nodes;
}

void Progressor::Show(float newValue) {
  value = newValue;
  const float progress = Progress();
  if (fill) fill->SetFillAmount(progress);
  if (label) label->SetText(Text());
  // Both anchors get the same x, so the slider moves across its parent without stretching.
  if (slider) slider->SetAnchors({progress, slider->AnchorMin().y}, {progress, slider->AnchorMax().y});
  if (fade) fade->color.a = progress;
  onProgressChanged(progress);
}

std::string Progressor::Text() const {
  constexpr float kPercent = 100;
  if (format == Format::Percent) return fmt::format("{:.0f}%", Progress() * kPercent);
  return format == Format::Value ? fmt::format("{:.0f}", Value()) : fmt::format("{:.0f} / {:.0f}", Value(), max);
}

}  // namespace engine
