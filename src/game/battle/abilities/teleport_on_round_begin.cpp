/*
 * Carries a troop behind the enemy's rear, with the animation setting the pace. OnRoundBegin holds
 * the troop still and starts Execute, which waits briefly, picks the landing point and plays the
 * first half of the clip. The controller's events then call TeleportOut and TeleportIn, and the
 * latter reports to the tracker and sets the troop free.
 */
#include "game/battle/abilities/teleport_on_round_begin.h"

#include "core/collections/list_ext.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/round/sync_troop_delay_phase.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/troop_animation_controller.h"

namespace brontel {
namespace {

using SoundType = TroopsConfig::SoundType;
using State = TroopsConfig::State;

constexpr float kShortestPause = 0.15f;
constexpr float kLongestPause = 0.25f;
constexpr float kLandingSpread = 3;

}  // namespace

TeleportOnRoundBegin::TeleportOnRoundBegin(Troop& troop, TroopsConfig::Ability ability, int abilityLevel)
    : IOnRoundBeginAbility(troop, ability, abilityLevel) {
  troop.animationController->onTeleportOut.Add(this, &TeleportOnRoundBegin::TeleportOut);
  troop.animationController->onTeleportIn.Add(this, &TeleportOnRoundBegin::TeleportIn);
}

void TeleportOnRoundBegin::OnRoundBegin(SyncTroopDelayPhase& roundTracker) {
  if (troop.isDead) return;
  tracker = roundTracker;
  troop.SetMovable(false);
  troop.SetBusy(true);
  Execute(troop);
}

Routine TeleportOnRoundBegin::Execute(Troop& host) {
  co_await Seconds(Utils::MatchChance().Float(kShortestPause, kLongestPause));
  const float forward = ForwardOf(host.sideId);
  // Scaling y by the forward direction makes the largest value the furthest for both sides: with a
  // forward of -1, enemies at 5 and 12 count as -5 and -12, so the one at 5 is chosen.
  const Ref<Troop> last = ListExt::MaxBy(TroopsHolder::Ins()->GetTroops(OtherSide(host.sideId)),
                                         [forward](Troop* enemy) { return enemy->GetPosition().y * forward; });
  if (!last) co_return;
  const float beyond =
      forward * Attributes().GetFloat("TeleportOffset") + Utils::MatchChance().Float(-kLandingSpread, kLandingSpread);
  newPos = {host.GetPosition().x, last->GetPosition().y + beyond};
  Teleport();
}

void TeleportOnRoundBegin::Teleport() {
  troop.HideShadow();
  Utils::PlayAnim(troop, State::TELEPORT, Utils::Half::Out);
  troop.PlaySound(SoundType::START_SPECIAL_MOVE);
}

void TeleportOnRoundBegin::TeleportOut() {
  // The move falls between the two halves of the clip, when the troop has vanished.
  troop.GetNode().SetPosition(newPos);
  Utils::PlayAnim(troop, State::TELEPORT, Utils::Half::In);
  troop.PlaySound(SoundType::END_SPECIAL_MOVE);
}

void TeleportOnRoundBegin::TeleportIn() {
  troop.ShowShadow();
  (*OnTroopTeleport)(troop);
  tracker->NotifyOneCompleted();
  troop.SetMovable(true);
  troop.SetBusy(false);
  // Comes after the move, since targets must be judged from the new position.
  troop.RecalculateTarget();
}

}  // namespace brontel
