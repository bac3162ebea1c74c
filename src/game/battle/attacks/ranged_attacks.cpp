/*
 * Fires pooled projectiles and beams for troops that attack from a distance. A shot is taken from
 * PoolSystem, started at one of the troop's fire points, and handed to RoundManager. The rapid and
 * continuous variants spread one Attack over a routine: Burst fires arcs itself, whereas Volley
 * only plays clips, whose hit points call Strike for the projectiles. The laser has no flight and
 * deals its damage within Attack.
 */
#include "game/battle/attacks/ranged_attacks.h"

#include "core/pool_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tweens.h"
#include "game/battle/effects/laser_spark.h"
#include "game/battle/projectiles/trajectory_projectile.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/troop_animation.h"

namespace brontel {
namespace {

constexpr std::size_t kProjectilesPerPair = 2;
constexpr float kAfterVolleySeconds = 0.5f;
constexpr float kBeamSeconds = 0.1f;
constexpr int kSparkCount = 10;

bool IsRoundOver() { return !RoundManager::Ins()->roundOnGoing; }

}  // namespace

TrajectoryAttack::TrajectoryAttack(Troop& troop, const NamedValues& attributes)
    : IAttackStrategy(troop), projectileTemplate(Utils::ProjectileTemplateOf(troop, attributes)) {}

void TrajectoryAttack::Attack() { Shoot(troop.attackTarget); }

void TrajectoryAttack::Shoot(Troop* target) const {
  if (troop.IsDead()) return;
  // Without a target the attack is reset, and no projectile is taken from the pool.
  if (!target) return troop.ResetAttack();
  auto& projectile = *PoolSystem::RequireObject<TrajectoryProjectile>(projectileTemplate);
  projectile.SetAttr(troop);
  projectile.InitializeProjectile(troop.GetFirePoint(0), *target, troop.projectileAttr.GetFloat("Speed"),
                                  troop.projectileAttr.GetFloat("MaxHeight"));
  RoundManager::Ins()->AddProjectile(projectile);
}

RapidTrajectoryAttack::RapidTrajectoryAttack(Troop& troop, const NamedValues& attributes)
    : TrajectoryAttack(troop, attributes),
      attackCount(static_cast<int>(attributes.GetFloat("AttackCount"))),
      attackInterval(attributes.GetFloat("AttackInterval")) {}

void RapidTrajectoryAttack::Attack() {
  if (troop.GetNode().IsActiveInScene()) Burst(troop, troop.attackTarget);
}

// The target is fixed when the burst starts, so a later change of attackTarget does not redirect
// it. With a count of 3 and an interval of 0.2, shots leave at about 0, 0.2 and 0.4 seconds.
Routine RapidTrajectoryAttack::Burst(Troop& host, Ref<Troop> target) {
  for (int shot = 0; shot < attackCount && target && target->GetNode().IsActiveInScene(); ++shot) {
    if (IsRoundOver()) host.StopAllRoutines();
    Shoot(target);
    host.attackTimer = 0;
    co_await Seconds(attackInterval);
  }
}

NonTrajectoryAttack::NonTrajectoryAttack(Troop& troop, const NamedValues& attributes)
    : IAttackStrategy(troop), projectileTemplate(Utils::ProjectileTemplateOf(troop, attributes)) {}

void NonTrajectoryAttack::Strike() {
  if (troop.IsDead()) return;
  for (std::size_t i = 0; i < kProjectilesPerPair; ++i) {
    auto& projectile = *PoolSystem::RequireObject<NonTrajectoryProjectile>(projectileTemplate);
    projectile.GetNode().SetPosition(troop.GetFirePoint(i));
    projectile.SetAttr(troop);
    RoundManager::Ins()->AddNonTrajectoryProjectile(projectile);
    troop.HandleProjectile(projectile);
    // A projectile let out after the round has ended is still set up and registered, then
    // withdrawn at once.
    if (IsRoundOver()) projectile.Deactivate();
  }
}

ContinuousNonTrajectoryAttack::ContinuousNonTrajectoryAttack(Troop& troop, const NamedValues& attributes)
    : NonTrajectoryAttack(troop, attributes), attackIntervals(attributes.GetFloats("AttackInterval")) {}

void ContinuousNonTrajectoryAttack::Attack() {
  if (troop.GetNode().IsActiveInScene()) Volley(troop);
}

// An interval comes before its clip: 0.4 and 0.6 give clips at about 0.4 and 1.0 seconds, and the
// return to moving or idling at 1.5.
Routine ContinuousNonTrajectoryAttack::Volley(Troop& host) {
  for (const float interval : attackIntervals) {
    if (IsRoundOver()) {
      host.StopAllRoutines();
      Utils::PlayMoveOrIdle(host);
    }
    host.attackTimer = 0;
    co_await Seconds(interval);
    // If the troop is still busy with a clip, this one is left out, though its interval has been
    // spent.
    if (host.busyAnimation || IsRoundOver()) continue;
    host.busyAnimation = true;
    Utils::PlayAnim(host, TroopsConfig::State::ATTACK);
  }
  host.attackTimer = 0;
  co_await Seconds(kAfterVolleySeconds);
  Utils::PlayMoveOrIdle(host);
}

// The spark index has no side added to it, unlike the beam's, so both sides share one spark
// template.
LaserAttack::LaserAttack(Troop& troop, const NamedValues& attributes)
    : IAttackStrategy(troop),
      projectileTemplate(Utils::ProjectileTemplateOf(troop, attributes)),
      sparkTemplate(
          troop.troopData->projectileTemplates.at(static_cast<int>(attributes.GetFloat("SparksStart"))).template_) {}

void LaserAttack::Attack() {
  const Ref<Troop> target = troop.attackTarget;
  if (!target) return troop.ResetAttack();
  // Read before the damage, so beam and sparks sit where the target stood when it was hit.
  const Vec2 end = target->GetPosition();
  ShowBeam(troop.GetFirePoint(0), end);
  for (int i = 0; i < kSparkCount; ++i) {
    auto& spark = *PoolSystem::RequireObject<LaserSpark>(sparkTemplate);
    spark.GetNode().SetPosition(end);
    // DecorChance keeps the sparks from using up draws of the match's own random source.
    spark.Initialize(Utils::DecorChance().InsideUnitCircle());
  }
  target->ReceiveDamage({.amount = troop.attack, .dealer = &troop});
  troop.PlaySound(TroopsConfig::SoundType::PROJECTILE_HIT);
}

void LaserAttack::ShowBeam(Vec2 start, Vec2 end) const {
  Node& beam = *PoolSystem::RequireObject(projectileTemplate);
  beam.Get<Renderer>()->sortingOrder = troop.skeletonAnimation->sortingOrder - 1;
  // The beam is centred between the ends and stretched along x only: from (0, 0) to (4, 0) it sits
  // at (2, 0) with an x scale of 4.
  beam.SetPosition((start + end) * 0.5f);
  beam.SetRotation(Utils::AngleOf(end - start));
  beam.SetScale({Utils::Distance2(start, end), beam.Scale().y});
  RoundManager::Ins()->AddToRemoveOnRoundEnd(beam);
  tween::After(&beam, kBeamSeconds, [&beam] { beam.SetActive(false); });
}

}  // namespace brontel
