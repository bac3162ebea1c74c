#pragma once

#include "online/promotion/ui_game_selection_info.h"

namespace korvel {

// Shows two different promoted games, drawn anew each time it is enabled, or nothing if there are not two.
class UIGameSelection : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void UpdateUI();

 private:
  void OnFetchDone();
  void ShowCards(bool shown);

  Ref<UIGameSelectionInfo> game1;
  Ref<UIGameSelectionInfo> game2;

  FIELDS(UIGameSelection, (Component), game1, game2)
};

}  // namespace korvel
