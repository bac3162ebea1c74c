#pragma once

#include <vector>

#include "content/typed_ids.h"
#include "core/observer.h"
#include "core/prelude.h"
#include "engine/controls/button.h"
#include "engine/draw/label.h"

namespace korvel {

// Locks or hides the way into a feature until the player has unlocked it.
class UIFeatureInfo : public Component, public IObserver {
 public:
  virtual void OnFeatureUpdated();

  void OnNotify(IObservable&, const Scopes&) override { OnFeatureUpdated(); }
  void OnEnabled() override;
  void OnDisabled() override;

  // Not this component's own node: hidden, it would not hear of the unlock.
  Ref<Node> uiNode;
  Ref<Node> lockNode;
  std::vector<Ref<Button>> buttons;
  FeatureId featureId;
  bool hideOnLocked = true;
  Ref<Label> lockDescriptionText;

  FIELDS(UIFeatureInfo, (Component), uiNode, lockNode, buttons, featureId, hideOnLocked, lockDescriptionText)
};

}  // namespace korvel
