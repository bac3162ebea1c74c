#pragma once

#include <vector>

#include "engine/draw/canvas.h"
#include "game/model/lobby/ranking_manager.h"
#include "game/screens/lobby/ui_nav_bar_button.h"
#include "ui/screens/base_view.h"

namespace brontel {

// The bar that switches between the lobby's tabs, with the marks that say that the player's rank has changed.
class UINavbar : public BaseView, public GameManager::NavBar {
 public:
  const std::vector<Ref<UINavBarButton>>& GetAllButtons() const { return uiNavButtons; }
  bool ClickButtonOf(GameManager::State state) override;
  // The height on the screen that scrolled content must stay above.
  float GetUpperLimit() const override;

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  // Shows the battle tab as selected, whatever the manager's state is.
  void OnShow() override;

 private:
  Ref<UINavBarButton> ButtonOf(GameManager::State state) const;
  void ClickButton(UINavBarButton::ClickButtonEventArgs click);
  void UpdateRankingIcon(RankingManager::UpdateRankEventArgs ranks);

  Ref<Canvas> canvas;
  // At most one for each state.
  std::vector<Ref<UINavBarButton>> uiNavButtons;
  Ref<Node> buttonsContainer;
  Ref<Node> rankUpIcon;
  Ref<Node> rankDownIcon;

  FIELDS(UINavbar, (BaseView), canvas, uiNavButtons, buttonsContainer, rankUpIcon, rankDownIcon)
};

}  // namespace brontel
