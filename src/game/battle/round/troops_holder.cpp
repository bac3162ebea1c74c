/*
 * Keeps for each side the army that lasts between rounds, its groups by class and level, and the
 * active troops of the current fight. The card methods change the army through RoundManager and
 * then let the formation glide into place. ResetFormation copies the army into the active list,
 * ActivateOnStart fills the health and starts the fight, and RemoveTroop checks whether the round
 * is over. Each change to an active list raises activeChanges.
 */
#include "game/battle/round/troops_holder.h"

#include "engine/flow/messages.h"
#include "engine/tween/tweens.h"
#include "game/battle/abilities/ability.h"
#include "game/battle/effects/lava_pool.h"
#include "game/battle/effects/mole_handler.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/round/round_state_manager.h"
#include "game/battle/round/troop_formation.h"
#include "game/battle/troops/target_choice.h"
#include "game/battle/troops/troop.h"
#include "game/model/config/game_config.h"

namespace brontel {
namespace {

using CardType = CardConfig::CardType;

constexpr float kFirstAttackDelay = 0.75f;
constexpr float kClearDelaySeconds = 0.5f;

const GameEventNameConfig& Names() { return GameConfig::Ins()->gameEventNameConfig; }

void DeactivateAll(const TroopList& troops) {
  for (const Ref<Troop>& troop : troops) troop->GetNode().SetActive(false);
}

}  // namespace

void TroopsHolder::OnEnabled() {
  Messages::On(Names().RoundTransitionStart).Add(this, &TroopsHolder::ClearTroopsAtRoundEnd);
  Messages::On(Names().RoundTransitionEnd).Add(this, &TroopsHolder::ResetFormation);
}

void TroopsHolder::OnDisabled() {
  Messages::On(Names().RoundTransitionStart).RemoveAllOf(this);
  Messages::On(Names().RoundTransitionEnd).RemoveAllOf(this);
}

// Returns the live group, which changes as troops join and leave, or one shared empty list when
// there is no such group.
const TroopList& TroopsHolder::GetTroopsWithType(int sideId, TroopClass troopClass, int level) const {
  static const TroopList kNone;
  const auto& groups = sides.at(sideId).groups;
  const auto found = groups.find({troopClass, level});
  return found == groups.end() ? kNone : found->second;
}

float TroopsHolder::GetHealthConvertRate(int sideId) const {
  const Side& side = sides.at(sideId);
  // An army with 200 maximum health gives 0.005, so 100 health left counts as a share of 0.5. An
  // empty army gives 0, which avoids dividing by its zero maximum.
  return side.army.empty() ? 0 : 1 / side.maxHealth;
}

bool TroopsHolder::CanSpawn(int sideId, TroopClass troopClass, int level, CardType type) const {
  const auto count = std::ssize(GetTroopsWithType(sideId, troopClass, level));
  switch (type) {
    case CardType::PLUS:
      // The two plus cards exclude each other: PLUS is open up to a round counter of 4,
      // AGGRESSIVEPLUS from 5 on.
      return !IsDeathMatch(RoundManager::Ins()->roundCounter);
    case CardType::AGGRESSIVEPLUS:
      return IsDeathMatch(RoundManager::Ins()->roundCounter);
    case CardType::MULTIPLY:
    case CardType::UPGRADE:
      return count > 0;
    case CardType::MERGE:
      return count >= CardConfig::MergeSize(level);
  }
  return true;
}

void TroopsHolder::AddTroops(TroopClass troopClass, int level, int sideId, int count) {
  if (count == 0) return;
  RoundManager& round = *RoundManager::Ins();
  for (int i = 0; i < count; ++i) round.Spawn(sideId, troopClass, level);
  round.GetFormation(sideId).StartMoveToCorrectPosition();
}

void TroopsHolder::DoubleTroop(TroopClass troopClass, int level, int sideId) {
  // The size is passed by value, so the troops that are spawned don't raise the number still to
  // come.
  AddTroops(troopClass, level, sideId, static_cast<int>(GetTroopsWithType(sideId, troopClass, level).size()));
}

void TroopsHolder::UpgradeTroop(TroopClass troopClass, int level, int sideId) { Promote(troopClass, level, sideId, 1); }

void TroopsHolder::MergeTroop(TroopClass troopClass, int level, int sideId) {
  Promote(troopClass, level, sideId, CardConfig::MergeSize(level));
}

// Each `count` troops become one of the next level. With a count of 3 and 7 troops, two are
// swapped for better ones, four are despawned and one stays. An upgrade has a count of 1, so it
// despawns nobody.
void TroopsHolder::Promote(TroopClass troopClass, int level, int sideId, int count) {
  RoundManager& round = *RoundManager::Ins();
  const TroopList& group = GetTroopsWithType(sideId, troopClass, level);
  const int promoted = static_cast<int>(group.size()) / count;
  if (promoted == 0) return;
  // `group` is the live list: this relies on Swap and Despawn taking the troop out of it, so that
  // front() is another one each time.
  for (int i = 0; i < promoted; ++i) round.Swap(sideId, troopClass, level + 1, *group.front());
  for (int i = 0; i < promoted * (count - 1); ++i) round.Despawn(sideId, *group.front());
  round.GetFormation(sideId).StartMoveToCorrectPosition();
}

void TroopsHolder::AddTroop(Troop& troop, int sideId) {
  Side& side = sides.at(sideId);
  side.maxHealth += troop.CalcMaxHealth();
  side.army.emplace_back(troop);
  side.groups[{troop.troopClass, troop.inGameLevel}].emplace_back(troop);
  if (troop.FindAbility<IOnRoundBeginAbility>()) ++delayedTroops;
}

void TroopsHolder::RemoveTroopForever(int sideId, Troop& troop) {
  troop.GetNode().SetActive(false);
  RemoveFirst(sides.at(sideId).groups[{troop.troopClass, troop.inGameLevel}], troop);
  LeaveArmy(sideId, troop);
}

void TroopsHolder::RemoveTroopFromMatch(int sideId, Troop& troop) {
  tween::Kill(&troop.GetNode());
  LeaveArmy(sideId, troop);
}

void TroopsHolder::LeaveArmy(int sideId, Troop& troop) {
  Side& side = sides.at(sideId);
  RemoveFirst(side.army, troop);
  // Has to match what AddTroop added for this troop, or the convert rate drifts away from the real
  // army.
  side.maxHealth -= troop.CalcMaxHealth();
}

// The troop joins the active list but not the army, so the next ResetFormation drops it from the
// fight.
void TroopsHolder::AddTroopAtRuntime(Troop& troop, int sideId) {
  sides.at(sideId).active.emplace_back(troop);
  ++activeChanges;
  troop.StandWithScale({1, 1});
  // Enemies that had run out of targets can now pick the newcomer; those with a target keep it.
  UpdateTargetAtRuntime(OtherSide(sideId));
}

void TroopsHolder::UpdateTargetAtRuntime(int sideId) {
  for (const Ref<Troop>& troop : sides[sideId].active) {
    if (!troop->target) troop->RecalculateTarget();
  }
}

void TroopsHolder::RemoveTroop(int sideId, Troop& troop) {
  tween::Kill(&troop.GetNode());
  // Only the first: a troop that was reused while its removal was pending is listed twice, and lives.
  RemoveFirst(sides.at(sideId).active, troop);
  ++activeChanges;
  CheckRoundEnd(sideId);
}

void TroopsHolder::CheckRoundEnd(int sideId) {
  RoundManager& round = *RoundManager::Ins();
  if (!round.roundOnGoing || !GetTroops(sideId).empty()) return;
  // If neither side has troops left, the opponent counts as the loser.
  round.EndRound(GetTroops(OtherSide(sideId)).empty() ? kOpponentSide : sideId);
}

void TroopsHolder::IncreaseHealth(int sideId, float amount) {
  sides.at(sideId).health += amount;
  RoundStateManager::Ins()->UpdateHealth(GetHealth(kUserSide), GetHealth(kOpponentSide));
}

void TroopsHolder::ResetFormation() {
  // Comes before the army is switched on, since a survivor is in both lists and would otherwise
  // end up inactive.
  for (Side& side : sides) DeactivateAll(side.active);
  for (Side& side : sides) {
    side.active = side.army;
    ++activeChanges;
    for (const Ref<Troop>& troop : side.army) {
      troop->GetNode().SetActive(true);
      troop->Activate(false);
    }
  }
  for (const int side : kSides) RoundManager::Ins()->GetFormation(side).StartMoveToCorrectPosition();
}

void TroopsHolder::ActivateOnStart() {
  MoleHandler::Ins()->oneAlready = false;
  // The barriers must stand before the troops start, so that a move which finishes at once is
  // still counted.
  RegisterBarriers();
  // Both sides are filled before any troop starts, as a change of health reports the two together.
  for (Side& side : sides) side.health = side.maxHealth;
  const TargetChoice::Standstill standstill;
  for (const Side& side : sides) {
    for (const Ref<Troop>& troop : side.active) troop->StartBattle(false, -kFirstAttackDelay);
  }
  LavaPoolHandler::Ins()->layer = LavaPoolHandler::kFirstLayer;
}

void TroopsHolder::RegisterBarriers() {
  const Handler<> retargetAll(this, [this] {
    for (const int side : kSides) RecalculateTargets(side, false);
  });
  // With a count of zero the barrier would still start its time-out and retarget everyone five
  // seconds later.
  if (delayedTroops > 0) RoundManager::Ins()->GetSyncTroopDelayPhaseTracker().Register(delayedTroops, retargetAll);
  for (const int side : kSides) {
    const auto moles = sides[side].groups.find({TroopClass::MOLE, 1});
    if (moles == sides[side].groups.end()) continue;
    MoleHandler::Ins()->SyncOf(side).Register(static_cast<int>(moles->second.size()), retargetAll);
  }
}

void TroopsHolder::RecalculateTargets(int sideId, bool ignoreTNT) {
  const TargetChoice::Standstill standstill;
  for (const Ref<Troop>& troop : sides.at(sideId).active) {
    // A dead troop stays listed until RemoveTroop takes it out, so it has to be skipped here.
    if (!troop->isDead && !(ignoreTNT && troop->troopClass == TroopClass::TNT)) troop->RecalculateTarget();
  }
}

Routine TroopsHolder::CounterToClear() {
  co_await Seconds(kClearDelaySeconds);
  RoundManager& round = *RoundManager::Ins();
  round.RemoveOnRoundEnd();
  round.RemoveTrajectoryProjectiles();
  round.RemoveNonTrajectoryProjectiles();
  for (const Side& side : sides) {
    // Neither list is enough: troops added during the fight are missing from the army, and fallen
    // ones from the active list.
    for (const TroopList* troops : {&side.active, &side.army}) {
      for (const Ref<Troop>& troop : *troops) troop->HideCollider();
      DeactivateAll(*troops);
    }
  }
}

void TroopsHolder::ClearTroops() {
  for (const int side : kSides) {
    RoundManager::Ins()->GetFormation(side).ResetAll();
    for (const Ref<Troop>& troop : sides[side].army) tween::Kill(&troop->GetNode());
    DeactivateAll(sides[side].active);
    DeactivateAll(sides[side].army);
  }
  // Comes after the loops, which still need the lists to reach the nodes and stop their tweens.
  sides = {};
  ++activeChanges;
  delayedTroops = 0;
}

}  // namespace brontel
