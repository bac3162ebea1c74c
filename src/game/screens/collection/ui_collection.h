#pragma once

#include <vector>

#include "engine/layout/grid_layout.h"
#include "game/screens/collection/ui_card_options.h"
#include "ui/screens/base_view.h"

namespace brontel {

// The lobby's collection tab: the battle deck above a grid of all troops. It redraws on CollectionManager's events.
class UICollection : public BaseView {
 public:
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void GetTroopData();
  void ShowOwned(UITroopCard& card, TroopClass troopClass, bool isBattleDeck) const;
  Task<> SelectCard(CollectionManager::CardSelectedEventArgs card);
  void DeselectCard();
  void HideOptions();
  void StartEquipTroopAction();
  void EndEquipTroopAction();
  void SwapTroopAction(CollectionManager::SwapTroopCardsEventArgs swap);
  void ShowUpgradeTroopPopup(CollectionManager::UpgradeTroopEventArgs troop);
  void ShowUnlockedTroop(CollectionManager::UnlockTroopEventArgs unlock);

  void ScrollToTroopCard(int index) const;
  void ScrollToOptionCard() const;
  // Until that height on the screen is clear of the navigation bar.
  void ScrollIntoView(float bottom) const;
  void Scroll(float moveAmount) const;

  // Its children are the grid's cards, one for each class, in order.
  Ref<GridLayout> collectionGrid;
  Ref<Node> battleDeckContainer;
  Ref<UICardOptions> uiCardOptions;
  // The options' parent, which is moved over the selected card.
  Ref<Node> optionContainer;
  Ref<Node> equipPanel;
  // Shows on that panel which troop is about to join the deck.
  Ref<UITroopCard> equipCard;
  Ref<Node> contentViewRect;
  Ref<Node> viewRect;

  std::vector<Ref<UITroopCard>> battleDeckUIList;
  std::vector<Ref<UITroopCard>> collectionUIList;
  // Of the card whose options are open.
  int number = UITroopCard::kNoNumber;

  FIELDS(UICollection, (BaseView), collectionGrid, battleDeckContainer, uiCardOptions, optionContainer, equipPanel,
         equipCard, contentViewRect, viewRect)
};

}  // namespace brontel
