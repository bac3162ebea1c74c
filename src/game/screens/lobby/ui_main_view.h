#pragma once

#include <vector>

#include "engine/controls/button.h"
#include "game/model/lobby/game_manager.h"
#include "game/screens/lobby/ui_troop_container.h"
#include "ui/screens/base_view.h"

namespace brontel {

// The battle tab: the deck and the play button. It also turns pending card fragments into real ones.
class UIMainView : public BaseView {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void UpdateData();
  void CheckAddValue();
  Task<> AddValueChain(GameManager::FragmentClaim claim);
  Task<> NavigateToCollection();
  void Play();

  Ref<Button> playBtn;
  // One for each place of the deck.
  std::vector<Ref<UITroopContainer>> uiTroopContainers;
  bool showCollectionTutorial = false;
  bool isShowed = false;

  FIELDS(UIMainView, (BaseView), playBtn, uiTroopContainers)
};

}  // namespace brontel
