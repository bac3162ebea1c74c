#include "game/battle/round/round_manager.h"
#include "game/battle/troops/troop.h"

namespace brontel {
namespace {

constexpr float kAllyRadius = 1.5f;
constexpr int kMostAllies = 5;
constexpr float kSoftening = 0.01f;
constexpr float kSeparation = 0.5f;
constexpr float kSeparationPerAlly = 0.2f;

}  // namespace

bool Troop::IsInAttackRange(const Troop& other) const {
  const Collider::Shape own = circleCollider2D->WorldShape();
  const Collider::Shape theirs = other.circleCollider2D->WorldShape();
  const float reach = attackRange + rangeOffset;
  return Utils::SquareDistance2(own.ClosestPoint(theirs.center), theirs.ClosestPoint(own.center)) <= reach * reach;
}

Vec2 Troop::SeparationFromAllies(Vec2 from) const {
  Vec2 sum;
  int count = 0;
  RoundManager::Ins()->Grid().GetNearbyTroops(from, [&](const Troop& other) {
    if (&other == this || other.sideId != sideId || other.IsDead()) return true;
    const Vec2 away = from - other.GetNode().Position();
    const float squareDistance = glm::dot(away, away);
    if (squareDistance <= 0 || squareDistance >= kAllyRadius * kAllyRadius) return true;
    sum += away / (squareDistance + kSoftening);
    return ++count < kMostAllies;
  });
  return Normalized(sum) * kSeparation * (1 + kSeparationPerAlly * static_cast<float>(count));
}

// The way to the target is not normalised before the allies bend it: they matter only once the target is near. The
// sway keeps time with the round, so that a fight goes the same whenever it begins.
void Troop::MoveToward(Vec2 targetPos) {
  if (currentState != &moveState) return;
  const Vec2 from = GetPosition();
  Vec2 heading = Normalized(targetPos - from + SeparationFromAllies(from));
  if (!IsSelfDestructing(troopClass)) {
    const float wiggle =
        static_cast<float>(std::sin(RoundManager::Ins()->RoundSeconds() * wiggleFrequency + phaseOffset)) *
        wiggleAmplitude;
    heading = Normalized(heading * movementSpeed + Vec2(-heading.y, heading.x) * wiggle);
  }
  body->velocity = heading * movementSpeed;
  if (flipable && GetNode().Scale().x * heading.x > 0) FlipX();
}

}  // namespace brontel
