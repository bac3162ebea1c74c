/*
 * Lands a shell and leaves the rest to its explosion clip. Attack stops the flight and starts the
 * clip, whose "DoAttack" event sets off the blast and whose "Deactivate" event puts the shell
 * away; a clip without these events would do neither.
 */
#include "game/battle/projectiles/bomb_shell.h"

#include "engine/skeleton/skeleton.h"
#include "game/battle/troops/troop.h"

namespace brontel {
namespace {

constexpr float kShakeSeconds = 0.1f;
constexpr float kKnockbackSeconds = 0.3f;

}  // namespace

void BombShell::SetAttr(Troop& shooter) {
  TrajectoryProjectile::SetAttr(shooter);
  // Built again on each call, as a reused shell can have a new shooter with other attributes.
  blast = AreaBlast(shooter.projectileAttr, kShakeSeconds);
  blast.knockbackSeconds = kKnockbackSeconds;
}

void BombShell::Attack() {
  GetNode().SetRotation(0);
  if (shadowObject) shadowObject->SetUniformScale(0);
  skeletonAnimation->Play("explosion", false);
  TrajectoryProjectile::Attack();
}

void BombShell::DoAttack() { blast.Detonate(*troop, GetNode().Position(), attack); }

void BombShellAnimationController::OnAttached() {
  GetNode().Get<Skeleton>()->onEvent.Add(this, [this](const std::string& name) {
    if (name == "DoAttack") bombShell->DoAttack();
    if (name == "Deactivate") bombShell->Deactivate();
  });
}

}  // namespace brontel
