#pragma once

#include "core/prelude.h"
#include "engine/controls/button.h"

namespace korvel {

// What the advert buttons share: they take clicks only while an advert is loaded.
class AdsButton : public Component {
 public:
  void OnAttached() override;
  void OnFirstFrame() override;

  // The one on its own node unless this is set.
  Ref<Button> button;
  Ref<Node> readyNode;
  Ref<Node> notAvailableNode;
  SceneEvent<bool> showAdsCompleted;

 protected:
  virtual void OnButtonClicked() = 0;
  void ShowAvailability(bool available);

  FIELDS(AdsButton, (Component), button, readyNode, notAvailableNode, showAdsCompleted)
};

}  // namespace korvel
