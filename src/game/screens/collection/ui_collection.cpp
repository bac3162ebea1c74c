/*
 * Draws the battle deck and the troop grid from CollectionManager's data and answers its events
 * while the view is enabled. A selected grid card arrives as OnCardSelected; the options are then
 * filled, laid over that cell and scrolled clear of the navigation bar. A swap or an unlock
 * redraws the cards through GetTroopData. A troop's class index is both its cell in the grid and
 * the number that its card reports, so the order of the ids, the cells and the indexes must agree.
 */
#include "game/screens/collection/ui_collection.h"

#include "engine/tween/tweens.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/screens/collection/ui_upgrade_troop.h"
#include "game/screens/lobby/ui_manager.h"

namespace brontel {

namespace {

constexpr float kAuthoredWidth = 1080;
constexpr float kNavBarClearance = 70;
constexpr float kScrollSeconds = 0.5f;
// Below the last row while a card's options are open, so that those of a card in that row can be scrolled to.
constexpr float kSpareRows = 2;

void Bounce(const UITroopCard& card) {
  // Finishes a running bounce first, so that quick repeats start from the card's full scale and do
  // not add up.
  tween::Complete(&card.GetNode());
  tween::PunchScale(card.GetNode(), {0.25f, 0.25f}, 0.5f, 5, 0.4f);
}

}  // namespace

void UICollection::OnAttached() {
  BaseView::OnAttached();
  battleDeckUIList = battleDeckContainer->GetAllInChildren<UITroopCard>();
  collectionUIList = collectionGrid->GetNode().GetAllInChildren<UITroopCard>();

  // A view 810 wide gives 810 / 1080 = 0.75, so a cell 200 wide becomes 150.
  const float scale = viewRect->Size().x / kAuthoredWidth;
  // Cell size and spacing are scaled in place, so a second run would scale them twice.
  collectionGrid->cellSize *= scale;
  collectionGrid->spacing *= scale;
  for (const auto& card : battleDeckUIList) card->SetScale(scale);
  for (const auto& card : collectionUIList) card->SetScale(scale);
  HideOptions();
}

void UICollection::OnEnabled() {
  const auto collection = CollectionManager::Ins();
  collection->OnCardSelected.Add(this, &UICollection::SelectCard);
  collection->OnCardDeselected.Add(this, &UICollection::DeselectCard);
  collection->OnStartEquipTroopCard.Add(this, &UICollection::StartEquipTroopAction);
  collection->OnEndEquipTroopCard.Add(this, &UICollection::EndEquipTroopAction);
  collection->OnSwapTroopCards.Add(this, &UICollection::SwapTroopAction);
  collection->OnShowUpgradeTroop.Add(this, &UICollection::ShowUpgradeTroopPopup);
  collection->OnUnlockTroop.Add(this, &UICollection::ShowUnlockedTroop);
  // Events were not heard while the view was disabled, so the cards are drawn afresh.
  GetTroopData();
}

void UICollection::OnDisabled() {
  const auto collection = CollectionManager::Ins();
  // The manager can already be gone, and then there is nothing to unsubscribe from.
  if (!collection) return;
  collection->OnCardSelected.RemoveAllOf(this);
  collection->OnCardDeselected.RemoveAllOf(this);
  collection->OnStartEquipTroopCard.RemoveAllOf(this);
  collection->OnEndEquipTroopCard.RemoveAllOf(this);
  collection->OnSwapTroopCards.RemoveAllOf(this);
  collection->OnShowUpgradeTroop.RemoveAllOf(this);
  collection->OnUnlockTroop.RemoveAllOf(this);
}

void UICollection::GetTroopData() {
  const auto collection = CollectionManager::Ins();
  const std::vector<int> troopIds = GameConfig::GetTroopIdList();
  for (std::size_t cell = 0; cell < troopIds.size(); ++cell) {
    // The grid needs at least as many cards as there are ids, or at() throws. Spare cards are left
    // as they are.
    UITroopCard& card = *collectionUIList.at(cell);
    const TroopClass troopClass = TroopClassOf(troopIds[cell]).value();
    if (collection->IsOwnTroop(troopClass)) {
      ShowOwned(card, troopClass, false);
    } else {
      card.SetLockedTroop(GameConfig::Ins()->RequireTroopConfig(troopClass));
      card.SetLock(true);
    }
  }
  const std::vector<TroopClass> deck = collection->GetCurrentDeck();
  // The shorter of the two lists decides; slots beyond the deck keep what they showed.
  for (std::size_t slot = 0; slot < std::min(deck.size(), battleDeckUIList.size()); ++slot)
    ShowOwned(*battleDeckUIList[slot], deck[slot], true);
}

void UICollection::ShowOwned(UITroopCard& card, TroopClass troopClass, bool isBattleDeck) const {
  const auto collection = CollectionManager::Ins();
  // Deck cards also get the troop's index in the grid, not their slot in the deck.
  card.SetTroop(GameConfig::Ins()->RequireTroopConfig(troopClass), collection->GetCardLevel(troopClass),
                collection->IsEquipedTroop(troopClass), isBattleDeck, GameConfig::GetTroopClassIndex(troopClass));
  // Comes after SetTroop, because SetLock reads the deck flag that SetTroop stores.
  card.SetLock(false);
}

Task<> UICollection::SelectCard(CollectionManager::CardSelectedEventArgs card) {
  // Ignores the card whose options are already open, and deck cards, which have no options.
  if (card.number == number || card.isBattleDeck) co_return;
  // Set before the wait below, so that a second event for the same card in that frame is dropped.
  number = card.number;
  uiCardOptions->GetUITroopCard().SetTroop(*card.troopConfig, card.troopLevel, card.isEquipped, false, number);
  // A troop that is already in the deck cannot be equipped again.
  uiCardOptions->SetActiveEquipButton(!card.isEquipped);
  uiCardOptions->SetActiveUpgradeButton(true);

  const Node& cell = collectionUIList.at(number)->GetNode();
  optionContainer->SetSize(cell.Size());
  optionContainer->SetPosition(cell.Position());
  // A cell 310.6 high adds 2 * 310 = 620 below the last row.
  collectionGrid->padding.bottom = kSpareRows * std::trunc(collectionGrid->cellSize.y);
  uiCardOptions->ResetLayoutRect();
  // The scroll reads the panel's position and size, which are right only after this wait.
  co_await uiCardOptions->Show();
  ScrollToOptionCard();
}

void UICollection::DeselectCard() {
  // Without this reset, the same card could not be selected again.
  number = UITroopCard::kNoNumber;
  HideOptions();
}

void UICollection::HideOptions() {
  uiCardOptions->Hide();
  // The list ends at its last row again, clear of the raised tab of the navigation bar.
  collectionGrid->padding.bottom = kNavBarClearance;
}

void UICollection::StartEquipTroopAction() {
  const TroopClass joining = CollectionManager::Ins()->GetEquipTroopClass();
  // With no number, this card ignores selection in OnSelect.
  equipCard->SetTroop(GameConfig::Ins()->RequireTroopConfig(joining), CollectionManager::Ins()->GetCardLevel(joining),
                      false, false, UITroopCard::kNoNumber);
  equipPanel->SetActive(true);
}

void UICollection::EndEquipTroopAction() {
  equipPanel->SetActive(false);
  HideOptions();
}

void UICollection::SwapTroopAction(CollectionManager::SwapTroopCardsEventArgs swap) {
  // Redrawn first, so that the loop below finds the troop that joined in its new slot.
  GetTroopData();
  DeselectCard();
  for (const auto& card : battleDeckUIList) {
    if (card->GetTroopClass() == swap.troopIn) Bounce(*card);
  }
}

void UICollection::ShowUpgradeTroopPopup(CollectionManager::UpgradeTroopEventArgs troop) {
  DeselectCard();
  UIManager::ShowPopup("UpgradeTroop").GetNode().Get<UIUpgradeTroop>()->SetTroop(*troop.troopConfig, troop.troopLevel);
}

void UICollection::ShowUnlockedTroop(CollectionManager::UnlockTroopEventArgs unlock) {
  const int index = GameConfig::GetTroopClassIndex(unlock.troopClass);
  ScrollToTroopCard(index);
  // Turns the locked card into an owned one before it bounces.
  GetTroopData();
  Bounce(*collectionUIList.at(index));
}

void UICollection::ScrollToTroopCard(int index) const {
  const Node& cell = collectionUIList.at(index)->GetNode();
  // The cell's position is its middle: at 300 with a height of 200, its bottom is at 200.
  ScrollIntoView(cell.Position().y - cell.Size().y / 2);
}

void UICollection::ScrollToOptionCard() const {
  const Node& options = uiCardOptions->GetOptionsLayoutRect();
  // The panel hangs from its position, so the whole height is taken off, not half.
  ScrollIntoView(options.Position().y - options.Size().y);
}

void UICollection::ScrollIntoView(float bottom) const {
  const float limit = GameManager::Ins()->GetNavBarUpperLimit() + kNavBarClearance;
  // With the bar ending at 150 the limit is 220, so a bottom at 200 moves the content up by 20. A
  // bottom above the limit causes no scroll.
  if (bottom <= limit) Scroll(limit - bottom);
}

void UICollection::Scroll(float moveAmount) const {
  // The new target counts from where the content is now, so an unfinished scroll is dropped.
  tween::Kill(contentViewRect);
  tween::AnchoredMoveY(*contentViewRect, contentViewRect->AnchoredPosition().y + moveAmount, kScrollSeconds)
      .SetEase(Ease::OutBounce);
}

}  // namespace brontel
