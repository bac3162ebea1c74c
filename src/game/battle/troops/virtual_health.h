#pragma once

namespace brontel {

class NonTrajectoryProjectile;
class Troop;

// How much of its attack a blast is expected to deal to its target.
inline constexpr float kAreaClaimShare = 0.8f;

// An attacker claims the damage that it is about to deal. A target whose health is all claimed stops being targetable
// and announces its death, so that others do not waste their attacks on it.
namespace Utils {

void ClaimAtAttackStart(Troop& troop, Troop& target, float amount);
// A TNT claims as soon as it has picked its target.
void HandleVirtualHealth(Troop& troop, Troop& target);
// A bee's claim is never given back.
void HandleVirtualHealthNonTrajectoryProjectile(NonTrajectoryProjectile& projectile, Troop& target);

}  // namespace Utils
}  // namespace brontel
