/*
 * Fills a card with a troop's name and level and rewires its click to match.
 */
#include "game/screens/collection/ui_card_container.h"

#include "game/model/collection/collection_manager.h"

namespace brontel {

void UICardContainer::SetTroop(const std::string& name, int level, TroopClass troopClass, bool isEquiped) {
  troopName->SetText(name);
  troopLevel->SetText(fmt::format("Lv.{}", level));
  // Removed first, so that a card filled again does not also act for its earlier troop.
  cardButton->onClick.RemoveAllOf(this);
  if (isEquiped)
    cardButton->onClick.Add(this, [troopClass] { CollectionManager::Ins()->SetUnEquipTroopClass(troopClass); });
}

}  // namespace brontel
