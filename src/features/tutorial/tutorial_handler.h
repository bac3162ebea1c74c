#pragma once

#include "content/base/base_data.h"
#include "content/typed_ids.h"

namespace korvel {

struct TutorialStep;

// What the scene does when one step is entered and when it closes.
struct TutorialStepHandler {
  TutorialStepId tutorialStep;
  SceneEvent<const TutorialStep*> onEnter;
  SceneEvent<const TutorialStep*> onExit;

  FIELDS(TutorialStepHandler, (), tutorialStep, onEnter, onExit)
};

// Its handlers are heard while it is enabled.
class TutorialHandler : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  SharedList<TutorialStepHandler> stepHandlers;

  FIELDS(TutorialHandler, (Component), stepHandlers)
};

}  // namespace korvel
