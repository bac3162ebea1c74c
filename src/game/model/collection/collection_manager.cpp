/*
 * Changes the owned troops and the battle deck in PlayerData, saves, and raises events about it.
 * The two lists hold separate copies of a troop's record, so a new level has to be written to
 * both. Equipping spans several calls: SelectCard notes the troop to bring in, SelectEquipTroop
 * starts the mode, and selecting a deck card then makes the swap.
 */
#include "game/model/collection/collection_manager.h"

#include "game/model/collection/card_fragment.h"
#include "game/model/config/game_config.h"
#include "game/model/diamonds.h"

namespace brontel {
namespace {

constexpr double kUnlockRestSeconds = 1;

// The pointer leads into the vector itself, so it must not be kept across a push_back.
PlayerData::TroopSaveData* FindIn(std::vector<PlayerData::TroopSaveData>& troops, TroopClass troopClass) {
  const auto found = std::ranges::find(troops, troopClass, &PlayerData::TroopSaveData::troopClass);
  return found == troops.end() ? nullptr : &*found;
}

PlayerData::TroopSaveData* Owned(TroopClass troopClass) { return FindIn(PlayerData::Ins().ownTroops, troopClass); }

PlayerData::TroopSaveData* InDeck(TroopClass troopClass) { return FindIn(PlayerData::Ins().battleDeck, troopClass); }

}  // namespace

void CollectionManager::SelectCard(CardSelectedEventArgs card) {
  if (!card.troopConfig) return;
  currentTroopCardIndex = card.number;
  // Comes before equipTroopClass can be overwritten below, so the swap uses the troop chosen
  // earlier.
  if (isSelectedEquipTroopClass && card.isBattleDeck) SetUnEquipTroopClass(card.troopConfig->troopClass);
  if (!card.isEquipped) equipTroopClass = card.troopConfig->troopClass;
  OnCardSelected(card);
}

void CollectionManager::DeselectCard() {
  currentTroopCardIndex = -1;
  if (std::exchange(isSelectedEquipTroopClass, false)) OnEndEquipTroopCard();
  OnCardDeselected();
}

void CollectionManager::SelectEquipTroop() {
  isSelectedEquipTroopClass = true;
  OnStartEquipTroopCard();
}

void CollectionManager::SetUnEquipTroopClass(TroopClass troopClass) {
  // The flag is cleared before the swap, and the mode ends even if SwapTroops refuses.
  if (!std::exchange(isSelectedEquipTroopClass, false)) return;
  SwapTroops(equipTroopClass, troopClass);
  OnEndEquipTroopCard();
}

void CollectionManager::SwapTroops(TroopClass troopIn, TroopClass troopOut) {
  const auto* entering = Owned(troopIn);
  auto* place = InDeck(troopOut);
  // The last test keeps a troop from standing in the deck twice.
  if (!entering || !place || InDeck(troopIn)) {
    LogWarning("{} cannot take the place of {}", EnumName(troopIn), EnumName(troopOut));
    return;
  }
  *place = *entering;
  PlayerData::Ins().SaveAndNotify();
  OnSwapTroopCards({troopIn, troopOut});
}

void CollectionManager::UpgradeTroop(const TroopConfig& config, int troopLevel) {
  const auto* cost = GameConfig::Ins()->GetTroopUpgradeCost(troopLevel);
  const auto fragments = GetTroopCardFragment(config.troopClass);
  // All is checked before anything is paid, so a refusal costs the user nothing.
  if (!cost || !fragments || !Owned(config.troopClass)) {
    LogWarning("{} cannot be upgraded from level {}", EnumName(config.troopClass), troopLevel);
    return;
  }
  Diamonds().AddValue(-cost->Diamonds, true);
  fragments->AddAmount(-cost->Fragments);
  // The parameter troopLevel only picks the cost, while the new level is one above the stored one,
  // so callers pass the owned level: at 3, the cost for 3 is paid and 4 is stored.
  const int newLevel = ++Owned(config.troopClass)->troopLevel;
  if (auto* equipped = InDeck(config.troopClass)) equipped->troopLevel = newLevel;
  PlayerData::Ins().SaveAndNotify();
  OnUpgradeTroop({&config, newLevel});
}

void CollectionManager::TriggerPrepareUnlockTroop(TroopClass troopClass) {
  // The flag stays set until TriggerUnlockTroop has run to its end.
  if (!std::exchange(isUnlockingNewTroop, true)) OnPrepareUnlockTroop({troopClass});
}

Task<> CollectionManager::TriggerUnlockTroop(TroopClass troopClass) {
  // A troop that is already owned keeps its level and gets no second entry.
  if (!Owned(troopClass)) PlayerData::Ins().ownTroops.push_back({troopClass, 1});
  PlayerData::Ins().SaveAndNotify();
  OnUnlockTroop.RaiseGuarded("OnUnlockTroop", {troopClass});
  co_await RealSeconds(kUnlockRestSeconds);
  // Cleared only after the rest, so a further prepare request during that second is still ignored.
  isUnlockingNewTroop = false;
}

bool CollectionManager::IsOwnTroop(TroopClass troopClass) const { return Owned(troopClass) != nullptr; }

bool CollectionManager::IsEquipedTroop(TroopClass troopClass) const { return InDeck(troopClass) != nullptr; }

std::vector<TroopClass> CollectionManager::GetCurrentDeck() const {
  std::vector<TroopClass> classes;
  for (const auto& troop : PlayerData::Ins().battleDeck) classes.push_back(troop.troopClass);
  return classes;
}

int CollectionManager::GetCardLevel(TroopClass troopClass) const {
  const auto* troop = Owned(troopClass);
  return troop ? troop->troopLevel : 1;
}

}  // namespace brontel
