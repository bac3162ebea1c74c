/*
 * Each cheat writes a log line and then calls the managers of the collection, the lobby or the
 * battle, so the popup keeps no state. Troops and fragments are handled by walking the class ids
 * from 0, diamonds and trophies by setting an amount on GameManager, and rounds by naming the side
 * that loses.
 */
#include "game/screens/popups/ui_cheat_popup.h"

#include "game/battle/round/round_manager.h"
#include "game/battle/sides.h"
#include "game/model/collection/card_fragment.h"
#include "game/model/collection/collection_manager.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/unit_collecting_manager.h"

namespace brontel {

namespace {

constexpr int kFragments = 50;
constexpr int kDiamonds = 50;
constexpr int kTrophies = 5;

// Takes the loser, so a win for the user is asked for with kOpponentSide and a loss with
// kUserSide.
void EndRound(int loser) {
  if (RoundManager::Ins()->roundOnGoing) RoundManager::Ins()->EndRound(loser);
}

}  // namespace

void UICheatPopup::CheatUnlockTroop() {
  LogInfo("Cheat unlock troop!");
  for (int id = 0; id < kTroopClassCount; ++id) {
    // The result is dereferenced unchecked, so each id below kTroopClassCount must have a class.
    const TroopClass troop = *TroopClassOf(id);
    // Owned troops are passed over, so that their unlock is not triggered again.
    if (!CollectionManager::Ins()->IsOwnTroop(troop)) CollectionManager::Ins()->TriggerUnlockTroop(troop);
  }
}

void UICheatPopup::CheatAddCardFragments() {
  LogInfo("Cheat add card fragments!");
  for (int id = 0; id < kTroopClassCount; ++id) {
    // A troop class without a fragment is skipped.
    if (const auto fragment = GetTroopCardFragment(*TroopClassOf(id))) {
      GameManager::Ins()->AddCardFragments(kFragments, fragment.get(), true);
    }
  }
  // Triggered once, after the loop has added the fragments of all classes.
  UnitCollectingManager::Ins()->TriggerCardFragmentCollecting();
}

void UICheatPopup::CheatAddDiamonds() {
  LogInfo("Cheat add diamonds!");
  GameManager::Ins()->SetUnitCollectable(true);
  GameManager::Ins()->SetBendingDiamonds(kDiamonds);
}

void UICheatPopup::CheatAddTrophies() {
  LogInfo("Cheat add trophies!");
  GameManager::Ins()->SetUnitCollectable(true);
  GameManager::Ins()->SetBendingTrophies(kTrophies);
}

void UICheatPopup::CheatWinRound() {
  LogInfo("Cheat win round!");
  EndRound(kOpponentSide);
}

void UICheatPopup::CheatLoseRound() {
  LogInfo("Cheat lose round!");
  EndRound(kUserSide);
}

}  // namespace brontel
