#pragma once

#include "content/typed_ids.h"
#include "core/prelude.h"
#include "engine/controls/button.h"

namespace korvel {

// Plays a navigation sequence when its button is clicked.
class UINavigationTrigger : public Component {
 public:
  void OnAttached() override { navigationButton->onClick.Add(this, &UINavigationTrigger::OnClick); }
  void OnClick() const;

  NavigationId navigationId;
  Ref<Button> navigationButton;

  FIELDS(UINavigationTrigger, (Component), navigationId, navigationButton)
};

}  // namespace korvel
