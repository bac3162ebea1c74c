#pragma once

#include "core/prelude.h"

namespace brontel {

// Tells the screen flow of every change of tab, as the message "Tab" + the state's name: "TabSHOP".
class LobbyNavigation : public Component {
 public:
  // The lobby always opens on the battle tab.
  void Start();

  void OnEnabled() override;
  void OnDisabled() override;

  FIELDS(LobbyNavigation, (Component))
};

}  // namespace brontel
