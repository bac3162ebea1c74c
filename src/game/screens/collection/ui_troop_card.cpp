/*
 * Shows one troop and reports taps on it to CollectionManager. ShowTroop sets the picture, name
 * and tile; for an owned troop SetTroop then stores its state and announces the level, to which
 * the tick and the fragment bar listen. A selection goes out through OnSelect, while the button of
 * a deck card asks for the upgrade popup, except during equip mode and shortly after it.
 */
#include "game/screens/collection/ui_troop_card.h"

#include "core/text/composite_format.h"
#include "game/model/config/game_config.h"

namespace brontel {

namespace {

// The tap that made a swap must not also open the upgrade popup.
constexpr double kRestAfterEquipping = 0.5;

// Empty for a troop that the trophy road does not give.
std::string TrophiesToUnlock(TroopClass troopClass) {
  // The first mark in the config's order that rewards the troop decides, even if a later one does
  // so too. Reward ids without an entry are skipped.
  const auto config = GameConfig::Ins();
  for (const auto& milestone : config->progressConfig.TrophyMilestones) {
    for (const auto& mark : milestone.SubMilestones) {
      for (const int id : mark.RewardIds) {
        const auto* reward = config->GetSubMilestoneReward(id);
        if (reward && reward->TroopClass == troopClass) return ToText(std::int64_t{mark.Trophy}, "N0");
      }
    }
  }
  return {};
}

}  // namespace

void UITroopCard::OnEnabled() {
  const auto collection = CollectionManager::Ins();
  collection->OnUpgradeTroop.Add(this, &UITroopCard::UpdateTroop);
  // The copy on the options panel follows upgrades but takes no part in equip mode.
  if (isOptionTroopCard) return;
  collection->OnStartEquipTroopCard.Add(this, &UITroopCard::StartEquipTroopAction);
  collection->OnEndEquipTroopCard.Add(this, &UITroopCard::EndEquipTroopAction);
}

void UITroopCard::OnDisabled() {
  const auto collection = CollectionManager::Ins();
  if (!collection) return;
  collection->OnUpgradeTroop.RemoveAllOf(this);
  collection->OnStartEquipTroopCard.RemoveAllOf(this);
  collection->OnEndEquipTroopCard.RemoveAllOf(this);
}

void UITroopCard::SetTroop(const TroopConfig& config, int level, bool equipped, bool battleDeck, int num) {
  ShowTroop(config);
  if (cardButton) {
    // Cards are filled again on each redraw, so the old handler goes first or one click would act
    // several times.
    cardButton->onClick.RemoveAllOf(this);
    if (battleDeck) cardButton->onClick.Add(this, &UITroopCard::ShowUpgradeTroopUI);
  }
  // Stored before UpdateLevel, whose listeners read them back; the tick asks for IsEquipped.
  isEquipped = equipped;
  isBattleDeck = battleDeck;
  number = num;
  UpdateLevel(level);
}

void UITroopCard::SetLockedTroop(const TroopConfig& config) {
  ShowTroop(config);
  // Level, number and deck flag stay as they were.
  lockText->SetText(TrophiesToUnlock(config.troopClass));
}

void UITroopCard::ShowTroop(const TroopConfig& config) {
  troopImageContainer->SetTroop(config);
  troopNameText->SetTerm(GameConfig::Ins()->GetTroopName(config.troopClass));
  // The id picks the tile, so a troop keeps its tile on each redraw: id 7 with 3 tiles takes tile
  // 1.
  if (!tiles.empty()) tile->sprite = tiles[TroopIdOf(config.troopClass) % tiles.size()];
}

void UITroopCard::SetLock(bool isLocked) {
  lockContainer->SetActive(isLocked);
  // Deck cards show neither level nor name, so the deck flag must be set before this call.
  levelContainer->SetActive(!isLocked && !isBattleDeck);
  troopNameText->GetNode().SetActive(!isBattleDeck);
}

void UITroopCard::SetScale(float scale) { troopImageContainer->GetNode().SetUniformScale(scale); }

TroopClass UITroopCard::GetTroopClass() const {
  if (!GetTroopConfig()) throw NullReferenceError("The card shows no troop");
  return GetTroopConfig()->troopClass;
}

void UITroopCard::UpdateLevel(int level) {
  troopLevel = level;
  troopLevelText->SetParameter("level", std::to_string(level));
  // Sent even if the level is unchanged, because a refill may have changed the troop.
  OnChangeTroopLevel({level});
}

void UITroopCard::UpdateTroop(CollectionManager::UpgradeTroopEventArgs upgrade) {
  // An empty card is ruled out first, since GetTroopClass throws for it.
  if (GetTroopConfig() && GetTroopClass() == upgrade.troopConfig->troopClass) UpdateLevel(upgrade.troopLevel);
}

void UITroopCard::OnSelect() {
  // Locked cards and cards without a number cannot be selected.
  if (!lockContainer->IsActive() && number != kNoNumber) SelectCard();
}

void UITroopCard::SelectCard() const {
  CollectionManager::Ins()->SelectCard({GetTroopConfig(), troopLevel, isEquipped, isBattleDeck, number});
}

void UITroopCard::ShowUpgradeTroopUI() const {
  if (canShowUpgradeUI) CollectionManager::Ins()->TriggerShowUpgradeTroop(*GetTroopConfig(), troopLevel);
}

Task<> UITroopCard::EndEquipTroopAction() {
  co_await RealSeconds(kRestAfterEquipping);
  // Asks the manager again after the wait, since equip mode may have started anew in that half
  // second.
  canShowUpgradeUI = !CollectionManager::Ins()->IsSelectedEquipTroop();
}

}  // namespace brontel
