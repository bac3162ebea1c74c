/*
 * Clears the field after a battle round. EndMatch resets the round at once and leaves the rest to
 * a routine: it pauses, removes the winner's remaining troops, starts the view's transition, tells
 * the listeners and finally resets the field and the pools. The user's survivors leave one by one,
 * the opponent's all together. A few cheat keys call the reset and some troop displays directly.
 */
#include "game/battle/match/match_manager.h"

#include "content/config/global_config.h"
#include "core/pool_system.h"
#include "engine/input/input.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/battle/match/match_view.h"
#include "game/battle/projectiles/projectile.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/troop_animation_controller.h"
#include "game/model/sound/sound_manager.h"
#include "game/model/sound/sound_settings.h"

namespace brontel {
namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr float kCountingSeconds = 2;
constexpr float kAfterLossSeconds = 0.1f;
constexpr float kUntilResetSeconds = 2;

bool IsCheatKeyPressed(std::string_view key) { return Input::KeyPressed(key) && GlobalConfig::CheatEnabled(); }

void ForEveryTroop(const std::function<void(Troop&)>& action) {
  for (const Ref<Troop>& troop : FindAllInScene<Troop>()) action(*troop);
}

// The side must still have a troop, since front() of an empty list is undefined; both callers test
// this before each call. Their loops end because the troop also leaves the holder's list.
void RemoveFirstTroop(int side) {
  TroopsHolder& holder = *TroopsHolder::Ins();
  Troop& troop = *holder.GetTroops(side).front();
  troop.GetNode().SetActive(false);
  holder.RemoveTroop(side, troop);
}

}  // namespace

void MatchManager::OnEnabled() {
  SoundSettings::Apply();
  GameplayManager::Ins()->isVibrationOn = SoundSettings::IsVibrationOn();
}

void MatchManager::OnFrame() {
  if (IsCheatKeyPressed("Return")) ResetMatch();
  if (IsCheatKeyPressed("S")) ForEveryTroop(&Troop::HideCollider);
  if (IsCheatKeyPressed("R")) ForEveryTroop(&Troop::ShowCollider);
  if (IsCheatKeyPressed("F")) ForEveryTroop([](Troop& troop) { troop.animationController->Flash(); });
}

void MatchManager::EndMatch(HeartChangedEventArgs args) {
  RoundManager::Ins()->ResetState();
  EndMatchRoutine(args);
}

void MatchManager::ResetMatch() {
  TroopsHolder::Ins()->ClearTroops();
  // A round that was cut short leaves shots in the air, which must not outlive their shooters.
  for (const Ref<Projectile>& shot : FindAllInScene<Projectile>()) shot->GetNode().SetActive(false);
  // Or the pools would keep the largest army ever fielded of every troop. The first pass destroys the free copies;
  // only then does a pool take back those that were merely switched off.
  PoolSystem::Cleanup();
  PoolSystem::Cleanup();
}

Routine MatchManager::EndMatchRoutine(HeartChangedEventArgs args) {
  // The arguments name the side that lost the heart.
  const int winner = OtherSide(args.playerId);
  co_await Seconds(kPauseSeconds);
  for (const Ref<Troop>& troop : TroopsHolder::Ins()->GetTroops(winner)) troop->DeactivateOnRoundEnd();
  if (winner == kUserSide) {
    co_await CountSurvivors();
  } else {
    while (!TroopsHolder::Ins()->GetTroops(winner).empty()) RemoveFirstTroop(winner);
    co_await Seconds(kAfterLossSeconds);
  }
  MatchView::Current().StartEndRoundTransition(args);
  OnMatchEnd(args);
  // For a win with survivors the reset comes about 5 seconds after EndMatch: two pauses of 0.5, 2
  // for the counting and 2 here.
  co_await Seconds(kUntilResetSeconds);
  ResetMatch();
}

Routine MatchManager::CountSurvivors() {
  // Asks the holder anew each time, as the list can change during the waits.
  const auto survivors = []() -> const TroopList& { return TroopsHolder::Ins()->GetTroops(kUserSide); };
  co_await Seconds(kPauseSeconds);
  // Taken once, before the list shrinks, so the counting lasts 2 seconds for an army of any size:
  // 8 troops leave every 0.25 seconds.
  const std::size_t count = survivors().size();
  while (!survivors().empty()) {
    // Sent before the removal, while the troop is still first in the list and its position can be
    // read.
    OnTroopRemoved({survivors().front()->GetNode().Position()});
    RemoveFirstTroop(kUserSide);
    co_await Seconds(kCountingSeconds / static_cast<float>(count));
  }
}

}  // namespace brontel
