/*
 * Flies a bee at the nearest enemy and chooses again when that target is lost. SetAttr starts the
 * flight, OnFrame steers it, and Deactivate ends it by setting hit, playing the pop and switching
 * the node off afterwards. Targets change only through SetTarget, which moves the death handler
 * along, so a bee listens to one troop at most.
 */
#include "game/battle/projectiles/bee.h"

#include "engine/skeleton/skeleton.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/troops/target_choice.h"
#include "game/battle/troops/virtual_health.h"

namespace brontel {
namespace {

// It acts on every second frame only.
constexpr int kFramesPerStep = 2;
constexpr float kPopTimeScale = 1.5f;

}  // namespace

void Bee::SetAttr(Troop& shooter) {
  skeletonAnimation->ResetPose();
  PlayBeeAnim("move", true);
  troop = shooter;
  // Must come before Retarget: while hit is set, SetTarget neither claims virtual health nor
  // listens for the death.
  hit = false;
  startHealth = 0;
  speed = shooter.projectileAttr.GetFloat("Speed");
  attack = shooter.attack * shooter.projectileAttr.GetFloat("AttackMultipler");
  Retarget();
  BeeSoundHandler::Ins()->Init(*this, shooter);
}

void Bee::Retarget() {
  const TargetChoice choice(OtherSide(troop->sideId));
  const Vec2 from = GetNode().Position();
  Troop* targetable = choice.Nearest(TargetChoice::Among::Targetable, from);
  // With no enemy living either, the target stays empty and OnFrame searches again on its next
  // step.
  SetTarget(targetable ? targetable : choice.Nearest(TargetChoice::Among::Living, from));
}

void Bee::SetTarget(Troop* newTarget) {
  if (target) target->OnDeath.Remove(onTargetDeath);
  target = newTarget;
  if (!newTarget || hit) return;
  Utils::HandleVirtualHealthNonTrajectoryProjectile(*this, *newTarget);
  newTarget->OnDeath.Add(onTargetDeath);
}

// A bee whose sting was counted on stays with its doomed target.
void Bee::OnTargetDeath(Troop& deadTarget) {
  if (!hit && (startHealth <= 0 || deadTarget.isDead)) Retarget();
}

void Bee::OnFrame() {
  if (hit || ++frameCounter % kFramesPerStep != 0) return;
  if (target) Chase();
  // Chase may just have ended the flight and emptied the target, so hit is tested again.
  if (!hit && (!target || !target->GetNode().IsActiveInScene() || target->IsDead())) Retarget();
}

void Bee::Chase() {
  const Vec2 from = GetNode().Position();
  const Vec2 to = target->GetPosition();
  // Squared on both sides: the default 0.5 is a distance of about 0.71.
  if (Utils::SquareDistance2(from, to) > attackRange) {
    // Covers the skipped frame as well: a speed of 6 at 60 frames a second moves 0.2 per step.
    GetNode().SetPosition(MoveTowards(from, to, speed * kFramesPerStep * DeltaTime()));
    skeletonAnimation->GetNode().SetScale({to.x > from.x ? -1 : 1, 1});
    return;
  }
  // Deactivate empties target, hence the copy. It goes before the damage, so a death by this sting
  // finds the bee already unsubscribed.
  const Ref<Troop> victim = target;
  Deactivate();
  victim->ReceiveDamage({.amount = attack});
  troop->PlaySound(TroopsConfig::SoundType::PROJECTILE_HIT);
}

void Bee::Deactivate() {
  if (std::exchange(hit, true)) return;
  BeeSoundHandler::Ins()->Remove(*this);
  SetTarget(nullptr);
  PlayBeeAnim("explosion", false);
}

void Bee::PlayBeeAnim(std::string_view name, bool isLoop) {
  const Clip& clip = skeletonAnimation->Play(name, isLoop, isLoop ? 1 : kPopTimeScale);
  // The clip runs faster than its nominal length, so 0.6 seconds of it are over after 0.4.
  if (!isLoop) DeactivateNonTrajectoryProjectile(clip.length / kPopTimeScale);
}

Routine Bee::DeactivateNonTrajectoryProjectile(float delay) {
  co_await Seconds(delay);
  GetNode().SetActive(false);
}

}  // namespace brontel
