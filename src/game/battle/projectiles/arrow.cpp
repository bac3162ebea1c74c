/*
 * Ends an arrow's flight: LeftOverArrowHandler gets the aim with or without a target, but damage
 * needs one that is still there.
 */
#include "game/battle/projectiles/arrow.h"

#include "game/battle/effects/left_over_arrow_handler.h"
#include "game/battle/troops/troop.h"

namespace brontel {

void Arrow::Attack() {
  TrajectoryProjectile::Attack();
  LeftOverArrowHandler::Ins()->Init(targetPosition, troop->sideId);
  if (target) target->ReceiveDamage({.amount = attack, .dealer = troop});
  Deactivate();
}

}  // namespace brontel
