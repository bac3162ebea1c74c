/*
 * Registers the component classes of the collection screen, each under a string equal to its class
 * name. The string is not derived from the type, so renaming a class means deciding about both.
 */
#include "game/screens/collection/classes.h"

#include "game/screens/collection/first_upgrade_trigger.h"
#include "game/screens/collection/ui_battle_deck.h"
#include "game/screens/collection/ui_card_container.h"
#include "game/screens/collection/ui_collection.h"
#include "game/screens/collection/ui_equipped_tick.h"
#include "game/screens/collection/ui_fragment_bar.h"
#include "game/screens/collection/ui_upgrade_troop.h"
#include "game/screens/collection/ui_upgrade_troop_successful.h"
#include "game/screens/collection/ui_upgradeable_arrow.h"

namespace brontel {

void RegisterCollectionClasses() {
  RegisterClass<FirstUpgradeTrigger>("FirstUpgradeTrigger");
  RegisterClass<UIBattleDeck>("UIBattleDeck");
  RegisterClass<UICardContainer>("UICardContainer");
  // This class and UIEquipTroopButton are both declared in ui_card_options.h, which comes in
  // through ui_collection.h.
  RegisterClass<UICardOptions>("UICardOptions");
  RegisterClass<UICollection>("UICollection");
  RegisterClass<UIEquippedTick>("UIEquippedTick");
  RegisterClass<UIEquipTroopButton>("UIEquipTroopButton");
  RegisterClass<UIFragmentBar>("UIFragmentBar");
  RegisterClass<UITroopCard>("UITroopCard");
  RegisterClass<UIUpgradeableArrow>("UIUpgradeableArrow");
  // Besides the class, this binds one method to a text name.
  RegisterClass<UIUpgradeTroop>("UIUpgradeTroop")
      .Operation("ShowUpgradeSuccessfulPopup", &UIUpgradeTroop::ShowUpgradeSuccessfulPopup);
  RegisterClass<UIUpgradeTroopSuccessful>("UIUpgradeTroopSuccessful");
}

}  // namespace brontel
