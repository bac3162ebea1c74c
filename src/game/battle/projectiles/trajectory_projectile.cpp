/*
 * Moves a shot along a straight line on the ground and lifts it by a sampled arc. SetAttr has to
 * come before InitializeProjectile, which uses the troop it stores. From then on OnFrame shifts
 * the aim after the target, places shot and shadow, and calls Attack once on arrival. The target
 * may go empty in flight, while launchedAt remembers whose event to leave in OnDisabled.
 */
#include "game/battle/projectiles/trajectory_projectile.h"

#include "engine/draw/world/trail_renderer.h"
#include "game/battle/abilities/teleport_on_round_begin.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/troops/troop.h"

namespace brontel {
namespace {

using SoundType = TroopsConfig::SoundType;

constexpr float kFollowRate = 8;  // Per second.
constexpr float kLeastSquareMove = 1e-4f;
constexpr float kLeastTurn = 1;
// From this height on it casts no shadow.
constexpr float kShadowReach = 2;

// The share of the flight during which the shot still turns: 0.7 for a distance of 4, 0.8 for 7
// and 0.9 for 12.
float DurationCapFor(float distance) { return distance >= 10 ? 0.9f : distance >= 5 ? 0.8f : 0.7f; }

}  // namespace

void TrajectoryProjectile::OnEnabled() {
  TeleportOnRoundBegin::OnTroopTeleport->Add(this, &TrajectoryProjectile::HandleAssassinTeleport);
}

void TrajectoryProjectile::OnDisabled() {
  TeleportOnRoundBegin::OnTroopTeleport->Remove(this, &TrajectoryProjectile::HandleAssassinTeleport);
  // Or its old target could turn it aside in its next flight.
  if (launchedAt) launchedAt->OnTrajectoryTargetChanged.Remove(this, &TrajectoryProjectile::ChangeTarget);
  launchedAt = nullptr;
  loopController.Stop();
}

void TrajectoryProjectile::SetAttr(Troop& shooter) {
  troop = shooter;
  attack = shooter.attack * shooter.projectileAttr.GetFloat("AttackMultipler");
}

void TrajectoryProjectile::InitializeProjectile(Vec2 start, Troop& victim, float speed, float arcHeight) {
  // The voice arrives through a callback and is kept so that OnDisabled can stop it.
  troop->PlaySound(SoundType::PROJECTILE_FLY, {this, [this](Voice voice) { loopController = std::move(voice); }});
  target = launchedAt = victim;
  victim.OnTrajectoryTargetChanged.Add(this, &TrajectoryProjectile::ChangeTarget);
  startPosition = start;
  // For a victim that is already dead, the shooter's own aim serves instead.
  targetPosition = victim.IsDead() ? troop->targetPosition : victim.GetPosition();

  const Vec2 span = glm::abs(targetPosition - start);
  const float distance = glm::length(span);
  // A span of 8 by 4 with an arcHeight of 0.5 rises 1 + 4 * 0.5 = 3; a level shot still gets 3 *
  // 0.5 = 1.5 from the lower clamp.
  maxArcHeight = 0.25f * span.y + std::clamp(std::min(span.x, span.y), 3.0f, 6.0f) * arcHeight;
  // Speed 11 over a distance of 10 gives 1.1, a flight of about 0.91 seconds; speed 20 is held at
  // 1.25, which is 0.8 seconds. A distance of zero must not reach the division.
  inverseTravelTime = distance > 0 ? std::clamp(speed / distance, 1.0f, 1.25f) : 1.25f;
  durationCap = DurationCapFor(distance);
  currentTravelTime = 0;
  hasHit = false;

  GetNode().SetPosition(start);
  GetNode().SetRotation(Utils::AngleOf(targetPosition - start));
  PlaceShadow(start, 0);
  // Comes after the move, or a reused shot would draw a streak from its last place.
  if (const auto trail = GetNode().GetInChildren<TrailRenderer>()) trail->Clear();
}

void TrajectoryProjectile::HandleAssassinTeleport(Troop& teleported) {
  // The aim stays where it was, so the shot does not swerve across the field after the teleported
  // troop.
  if (target == &teleported) target = nullptr;
}

void TrajectoryProjectile::OnFrame() {
  if (hasHit) return;
  FollowTarget();
  currentTravelTime += DeltaTime();
  const float progress = Clamp01(currentTravelTime * inverseTravelTime);
  const float height = TrajectoryManager::Ins()->HeightAt(type, progress) * maxArcHeight;
  const Vec2 ground = Lerp(startPosition, targetPosition, progress);
  const Vec2 position = ground + Vec2(0, height);

  // Needs the node's old position to get the direction, so it goes before SetPosition.
  if (progress <= durationCap) TurnAlong(position - GetNode().Position());
  GetNode().SetPosition(position);
  PlaceShadow(ground, height);
  // At full progress the ground point is the aim itself, so what remains is the arc's end height.
  // The curves must end near zero for the shot to land.
  if (progress >= 1 && Utils::SquareDistance2(position, targetPosition) < attackRange) Attack();
}

void TrajectoryProjectile::FollowTarget() {
  if (!target || target->IsDead() || target->invincible) {
    // Dropped for good, unless ChangeTarget brings a replacement; the shot flies on to the last
    // aim.
    target = nullptr;
  } else {
    // Closes part of the gap per frame, about 13 percent at 60 frames a second, so the path bends
    // without a jump.
    targetPosition = Lerp(targetPosition, target->GetPosition(), Clamp01(kFollowRate * DeltaTime()));
  }
}

void TrajectoryProjectile::TurnAlong(Vec2 move) {
  if (glm::dot(move, move) <= kLeastSquareMove) return;
  const float heading = Utils::AngleOf(move);
  // The remainder takes the short way round: a heading of 350 against a rotation of 10 differs by
  // 20 degrees, not 340.
  if (std::abs(std::remainder(heading - GetNode().Rotation(), 360.0f)) > kLeastTurn) GetNode().SetRotation(heading);
}

void TrajectoryProjectile::PlaceShadow(Vec2 ground, float height) const {
  if (!shadowObject) return;
  shadowObject->SetRotation(-GetNode().Rotation());
  shadowObject->SetPosition(ground);
  // Shrinks with height: half size at 1, nothing from 2 upwards.
  shadowObject->SetScale(arrowObject->Scale() * (1 - Clamp01(height / kShadowReach)));
}

void TrajectoryProjectile::Attack() {
  hasHit = true;
  troop->PlaySound(SoundType::PROJECTILE_HIT);
}

}  // namespace brontel
