#pragma once

#include "content/typed_ids.h"
#include "core/prelude.h"
#include "engine/controls/button.h"

namespace korvel {

// Marks its node as what some tutorial steps point at, for as long as it is enabled.
class UITutorialStepFocus : public Component {
 public:
  std::vector<int> StepIds() const;
  bool Serves(int stepId) const;

  void OnEnabled() override;
  void OnDisabled() override;

  // Its click advances the step; without one the step is closed by a tap on the instruction.
  Ref<Button> button;
  // Of the hole, for a node that has no rectangle.
  Vec2 size;

 private:
  std::vector<TutorialStepId> tutorialStepIds;

  FIELDS(UITutorialStepFocus, (Component), button, size, tutorialStepIds)
};

}  // namespace korvel
