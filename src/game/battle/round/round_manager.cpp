/*
 * Runs a battle round from its start to the clearing of the field. Spawn, Swap and Despawn change
 * the formation and TroopsHolder together, and the two must stay in step. StartRound resets the
 * helpers, OnLateFrame rebuilds the grid and has both sides checked for the end once a second, and
 * EndRound reports the result. CounterToReset clears effects and projectiles on a clock of its
 * own.
 */
#include "game/battle/round/round_manager.h"

#include "core/pool_system.h"
#include "game/battle/abilities/ability.h"
#include "game/battle/effects/lava_pool.h"
#include "game/battle/effects/mole_handler.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/battle/projectiles/bee.h"
#include "game/battle/projectiles/trajectory_projectile.h"
#include "game/battle/round/recalculate_targets_manager.h"
#include "game/battle/round/round_state_manager.h"
#include "game/battle/round/target_manager.h"
#include "game/battle/round/troop_formation.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/troop_animation.h"
#include "game/model/config/game_config.h"

namespace brontel {
namespace {

constexpr float kEndCheckSeconds = 1;
constexpr int kVictoryMilliseconds = 1000;
constexpr float kBeesLingerSeconds = 0.3f;
constexpr float kShotsLingerSeconds = 1;

Troop& RequireTroop(int sideId, TroopClass troopClass, int level) {
  const auto& levels = GameConfig::Ins()->RequireTroopConfig(troopClass).upgradeConfig;
  // Levels count from 1 and the list from 0, so level 3 reads entry 2.
  return *PoolSystem::RequireObject<Troop>(levels.at(level - 1).templates.at(sideId));
}

template <class Kind>
void DeactivateAll(std::vector<Ref<Kind>>& listed) {
  // The list is emptied before the loop, so a projectile added meanwhile goes into the new list
  // and does not disturb the one being walked.
  for (const Ref<Kind>& projectile : std::exchange(listed, {})) {
    if (projectile) projectile->Deactivate();
  }
}

}  // namespace

void RoundManager::OnLateFrame() {
  TroopsHolder& holder = *TroopsHolder::Ins();
  // Rebuilt in every late frame, so a troop that has left the holder's lists leaves no entry
  // behind.
  grid.Clear();
  for (const int side : kSides) {
    for (const Ref<Troop>& troop : holder.GetTroops(side)) grid.AddTroop(troop);
  }
  timer += DeltaTime();
  if (timer < kEndCheckSeconds) return;
  timer = 0;
  holder.CheckRoundEnd(kOpponentSide);
  holder.CheckRoundEnd(kUserSide);
}

Troop& RoundManager::Spawn(int sideId, TroopClass troopClass, int level) {
  Troop& troop = RequireTroop(sideId, troopClass, level);
  GetFormation(sideId).Spawn(troop);
  TroopsHolder::Ins()->AddTroop(troop, sideId);
  return troop;
}

Troop& RoundManager::Swap(int sideId, TroopClass classIn, int levelIn, Troop& old) {
  Troop& troop = RequireTroop(sideId, classIn, levelIn);
  GetFormation(sideId).Swap(troop, old);
  TroopsHolder::Ins()->RemoveTroopForever(sideId, old);
  TroopsHolder::Ins()->AddTroop(troop, sideId);
  if (classIn == TroopClass::KNIGHT) Utils::PlayAnim(troop, TroopsConfig::State::UPDATE);
  return troop;
}

void RoundManager::Despawn(int sideId, Troop& troop) {
  GetFormation(sideId).Despawn(troop);
  TroopsHolder::Ins()->RemoveTroopForever(sideId, troop);
}

TroopFormation& RoundManager::GetFormation(int sideId) const {
  // Any id other than kUserSide gets the red formation.
  return sideId == kUserSide ? *blueFormation : *redFormation;
}

void RoundManager::StartRound() {
  ++roundCounter;
  roundStart = ScaledTime();
  // Drops requests left from before and starts the opening pause again.
  RecalculateTargetsManager::Ins()->Reset();
  TroopsHolder::Ins()->ResetFormation();
  TroopsHolder::Ins()->ActivateOnStart();
  RoundStateManager::Ins()->SetConvertRate();
  TargetManager::Ins()->Reset();
  // Set last, so the round does not count as running while the steps above still reset it.
  roundOnGoing = true;
}

void RoundManager::ActivateAbilities() {
  for (const int side : kSides) {
    for (const Ref<Troop>& troop : TroopsHolder::Ins()->GetTroops(side)) {
      for (const auto& ability : troop->abilities) {
        // Two separate casts, because one ability may implement both interfaces; one with neither
        // is passed over.
        if (auto* opening = dynamic_cast<IOnRoundBeginAbility*>(ability.get())) opening->OnRoundBegin(tracker);
        if (auto* lasting = dynamic_cast<IOnSurvivingAbility*>(ability.get())) lasting->OnSurviving();
      }
    }
  }
}

Task<> RoundManager::EndRound(int loserId) {
  roundOnGoing = false;
  RecalculateTargetsManager::Ins()->Reset();
  LogInfo("{}", loserId == kOpponentSide ? "You win!" : "You lose!!");
  // Asks the holder anew on each call, as the list may change during the wait below.
  const auto winners = [loserId] { return TroopsHolder::Ins()->GetTroops(OtherSide(loserId)); };
  for (const Ref<Troop>& troop : winners()) {
    troop->MoleAppearFromGround();
    // Arcing shots still in flight drop an invincible target, so they no longer hurt the
    // survivors.
    troop->SetInvincible(true);
  }
  // Not awaited, so it runs beside the wait below. Effects go at once, bees after 0.3 seconds and
  // arcing shots after 1.3, which at normal speed is later than the result.
  CounterToReset();

  co_await RealMilliseconds(kVictoryMilliseconds);
  // Counted before DeactivateOnRoundEnd, and both reports go out while the winners are still on
  // the field.
  const BattleRoundEndEventArgs result{loserId, static_cast<int>(winners().size())};
  GameplayManager::Ins()->TriggerBattleRoundEnd(result);
  onBattleRoundEnd(result);
  for (const Ref<Troop>& troop : winners()) troop->DeactivateOnRoundEnd();
}

void RoundManager::ResetState() {
  roundOnGoing = false;
  roundCounter = 0;
}

Routine RoundManager::CounterToReset() {
  // Runs before the first wait, so lingering effects and their sounds end together with the fight.
  RemoveOnRoundEnd();
  co_await Seconds(kBeesLingerSeconds);
  RemoveNonTrajectoryProjectiles();
  // Counts from the removal of the bees, not from the end of the round.
  co_await Seconds(kShotsLingerSeconds);
  RemoveTrajectoryProjectiles();
  RoundStateManager::Ins()->UpdateAdvantage(RoundStateManager::kEven);
}

void RoundManager::AddProjectile(TrajectoryProjectile& projectile) { projectiles.emplace_back(projectile); }

void RoundManager::AddNonTrajectoryProjectile(NonTrajectoryProjectile& projectile) {
  nonTrajactoryProjectiles.emplace_back(projectile);
}

void RoundManager::RemoveTrajectoryProjectiles() { DeactivateAll(projectiles); }

void RoundManager::RemoveNonTrajectoryProjectiles() {
  DeactivateAll(nonTrajactoryProjectiles);
  BeeSoundHandler::Ins()->TurnSoundOff();
}

void RoundManager::RemoveOnRoundEnd() {
  for (const Ref<Node>& effect : std::exchange(removeOnRoundEnd, {})) {
    // An effect may have gone since it was listed, which leaves its reference empty.
    if (effect) effect->SetActive(false);
  }
  LavaPoolHandler::Ins()->TurnSoundOff();
  MoleHandler::Ins()->TurnSoundOff();
}

}  // namespace brontel
