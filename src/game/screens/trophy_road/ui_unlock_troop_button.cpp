/*
 * Follows whether the user has enough trophies for a troop, and announces the troop once they do.
 * SetReward stores the troop and its threshold, and UpdateUI compares that with the user's
 * trophies at each event. A troop that isn't owned yet then bursts and goes to
 * TriggerPrepareUnlockTroop; an owned one is left alone.
 */
#include "game/screens/trophy_road/ui_unlock_troop_button.h"

#include "engine/tween/tweens.h"
#include "game/model/collection/collection_manager.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"

namespace brontel {

namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kBurstScale = 2;
constexpr float kSeconds = 0.5f;

}  // namespace

void UIUnlockTroopButton::OnEnabled() {
  // A burst may still be running, or have left the button large and invisible. The tweens go
  // first, or they would overwrite the reset.
  tween::Kill(&GetNode());
  tween::Kill(canvasGroup);
  canvasGroup->alpha = 1;
  GetNode().SetUniformScale(1);
  GameManager::Ins()->OnUpdateElo.Add(this, &UIUnlockTroopButton::UpdateUI);
  GameManager::Ins()->OnUpdateUserData.Add(this, &UIUnlockTroopButton::UpdateUI);
  UpdateUI();
}

void UIUnlockTroopButton::OnDisabled() {
  if (const auto game = GameManager::Ins()) {
    game->OnUpdateElo.RemoveAllOf(this);
    game->OnUpdateUserData.RemoveAllOf(this);
  }
}

void UIUnlockTroopButton::SetReward(const ProgressConfig::SubMilestoneReward& reward, int trophiesNeeded) {
  troopReward = reward.TroopClass;
  trophy = trophiesNeeded;
  picture->SetTroop(GameConfig::Ins()->RequireTroopConfig(troopReward));
  UpdateUI();
}

void UIUnlockTroopButton::UpdateUI() {
  // The threshold is kept while another troop is being unlocked, so a later update can handle this
  // one.
  if (trophy < 0 || CollectionManager::Ins()->IsUnlockingTroop()) return;
  const bool reached = GameManager::Ins()->UserElo() >= trophy;
  button->SetInteractable(reached);
  if (reached) {
    // Cleared before the trigger, so an update that the trigger sets off doesn't announce the
    // troop again.
    trophy = kNothingPending;
    if (CollectionManager::Ins()->IsOwnTroop(troopReward)) return;
    ShowUnlockTroop();
  }
  // The old value of locked equals reached just when the state flips: both true on unlocking, both
  // false on locking.
  if (std::exchange(locked, !reached) == reached) UpdateLock();
}

void UIUnlockTroopButton::ShowUnlockTroop() {
  sequence.Kill();
  GetNode().SetUniformScale(1);
  tween::Scale(GetNode(), kBurstScale, kSeconds).SetEase(Ease::OutSine);
  tween::Field(*canvasGroup, canvasGroup->alpha, 0, kSeconds).SetEase(Ease::OutSine);
  CollectionManager::Ins()->TriggerPrepareUnlockTroop(troopReward);
}

void UIUnlockTroopButton::UpdateLock() {
  sequence.Kill();
  if (locked) return GetNode().SetUniformScale(1);
  sequence = Tween::Sequence(&GetNode())
                 .Append(tween::Scale(GetNode(), kPulseScale, kSeconds).SetEase(Ease::OutSine))
                 .Append(tween::Scale(GetNode(), 1, kSeconds).SetEase(Ease::InSine))
                 .SetLoops(kLoopForever);
}

}  // namespace brontel
