#pragma once

#include "engine/scene/scene_event.h"

namespace engine {

// A switch: the Button of its node flips it, and the Progressor of its node shows it as 0 or 1.
class Toggle : public Component {
 public:
  bool IsOn() const { return on; }
  // Raises nothing: `onChanged` is for the player's taps.
  void SetOn(bool value);

  void AddRequiredComponents(Node& node) override;
  void OnAttached() override;

  SceneEvent<bool> onChanged;

 private:
  void Flip();

  bool on = false;

  FIELDS(Toggle, (Component), on, onChanged)
};

}  // namespace engine
