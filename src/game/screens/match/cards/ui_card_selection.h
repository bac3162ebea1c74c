#pragma once

#include <vector>

#include "engine/draw/label.h"
#include "game/screens/match/cards/ui_card_ingame.h"
#include "game/screens/match/cards/ui_gameplay_tutorial.h"
#include "ui/screens/base_popup.h"

namespace brontel {

// The popup on which the user picks a card. It comes and goes by its node's switch alone, outside the popup queue.
class UICardSelection : public BasePopup {
 public:
  // Called for each card of a deal.
  void ShowPopup();
  // Takes up to a second, while the hint and the comeback text leave.
  Task<> HidePopup();
  void SetActiveBonusText(bool isActive);

  const std::vector<Ref<UICardIngame>>& GetUIDisplayedCards() const { return uiCardIngames; }
  std::vector<Ref<Card>> GetDisplayedCards() const;

 private:
  Routine ShowTutorial();

  Ref<Label> playerBonusText;
  Ref<Node> bonusBackgroundRect;
  std::vector<Ref<UICardIngame>> uiCardIngames;
  Ref<UIGameplayTutorial> uiTutorial;
  Ref<Node> nativeAds;
  bool isTutorial = false;

  FIELDS(UICardSelection, (BasePopup), playerBonusText, bonusBackgroundRect, uiCardIngames, uiTutorial, nativeAds)
};

}  // namespace brontel
