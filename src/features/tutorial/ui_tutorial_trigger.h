#pragma once

#include "content/typed_ids.h"
#include "core/prelude.h"

namespace korvel {

// Starts its tutorial, unless that has been played or must wait for another.
class UITutorialTrigger : public Component {
 public:
  // In the next frame, if its node is still active then.
  Routine TriggerUpdate();

  void OnEnabled() override;

 protected:
  virtual bool CheckCondition() const;

 private:
  bool activeOnStart = false;
  TutorialId tutorialId;

  FIELDS(UITutorialTrigger, (Component), activeOnStart, tutorialId)
};

}  // namespace korvel
