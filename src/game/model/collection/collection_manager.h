#pragma once

#include <vector>

#include "core/singleton_component.h"
#include "game/model/config/troops_config.h"
#include "game/model/profiles/player_data.h"

namespace brontel {

// The troops that the user owns and the battle deck: selecting, swapping, upgrading and unlocking.
class CollectionManager : public SingletonComponent<CollectionManager> {
 public:
  using TroopConfig = TroopsConfig::TroopConfig;

  struct CardSelectedEventArgs {
    const TroopConfig* troopConfig = nullptr;
    int troopLevel = 0;
    bool isEquipped = false;
    // The card is one of the deck's row, not of the grid.
    bool isBattleDeck = false;
    int number = 0;
  };
  struct SwapTroopCardsEventArgs {
    TroopClass troopIn;
    TroopClass troopOut;
  };
  struct UpgradeTroopEventArgs {
    const TroopConfig* troopConfig = nullptr;
    int troopLevel = 0;
  };
  struct UnlockTroopEventArgs {
    TroopClass troopClass;
  };

  void SelectCard(CardSelectedEventArgs card);
  void DeselectCard();
  // -1 while no card is selected.
  int GetCurrentTroopCardIndex() const { return currentTroopCardIndex; }

  // Starts equip mode, in which the next deck troop named gives way to the selected troop.
  void SelectEquipTroop();
  bool IsSelectedEquipTroop() const { return isSelectedEquipTroopClass; }
  TroopClass GetEquipTroopClass() const { return equipTroopClass; }
  void SetUnEquipTroopClass(TroopClass troopClass);
  // Does nothing unless the one is owned and outside the deck, and the other in it.
  void SwapTroops(TroopClass troopIn, TroopClass troopOut);

  void TriggerShowUpgradeTroop(const TroopConfig& config, int level) { OnShowUpgradeTroop({&config, level}); }
  // From `troopLevel` to the next. The caller sees to it that the user can pay.
  void UpgradeTroop(const TroopConfig& config, int troopLevel);

  // Ignored while another unlock is being shown.
  void TriggerPrepareUnlockTroop(TroopClass troopClass);
  Task<> TriggerUnlockTroop(TroopClass troopClass);
  bool IsUnlockingTroop() const { return isUnlockingNewTroop; }

  bool IsOwnTroop(TroopClass troopClass) const;
  bool IsEquipedTroop(TroopClass troopClass) const;
  std::vector<TroopClass> GetCurrentDeck() const;
  std::vector<PlayerData::TroopSaveData> GetBattleDeckDetail() const { return PlayerData::Ins().battleDeck; }
  // 1 for a troop that is not owned.
  int GetCardLevel(TroopClass troopClass) const;

  Event<CardSelectedEventArgs> OnCardSelected;
  Event<> OnCardDeselected;
  Event<> OnStartEquipTroopCard;
  Event<> OnEndEquipTroopCard;
  Event<SwapTroopCardsEventArgs> OnSwapTroopCards;
  Event<UpgradeTroopEventArgs> OnShowUpgradeTroop;
  // With the new level.
  Event<UpgradeTroopEventArgs> OnUpgradeTroop;
  Event<UnlockTroopEventArgs> OnUnlockTroop;
  Event<UnlockTroopEventArgs> OnPrepareUnlockTroop;

 private:
  TroopClass equipTroopClass = TroopClass::KNIGHT;
  int currentTroopCardIndex = -1;
  bool isSelectedEquipTroopClass = false;
  bool isUnlockingNewTroop = false;

  FIELDS(CollectionManager, (SingletonComponent))
};

}  // namespace brontel
