/*
 * Turns an attack kind from a troop's config into the strategy object that carries it out.
 * InitAttackStrategy looks up the attributes of that kind, builds the matching strategy and, when
 * asked, wraps it in a DelayedAttack that takes its delay from the DELAYED entry of the same
 * troop. ProjectileTemplateOf serves strategies' constructors and LavaPool, which need a template
 * for the troop's side.
 */
#include "game/battle/attacks/attack_strategy.h"

#include "game/battle/attacks/close_attacks.h"
#include "game/battle/attacks/ranged_attacks.h"
#include "game/battle/troops/troop.h"

namespace brontel::Utils {
namespace {

using Attack = TroopsConfig::Attack;

const NamedValues& AttributesOf(const Troop& troop, Attack kind) {
  // Static because the result is a reference, which SpawnAttack keeps long after this call.
  static const NamedValues kNone;
  const auto* entry = troop.troopData->GetAttackConfig(kind);
  return entry ? entry->attr : kNone;
}

std::unique_ptr<IAttackStrategy> MakeStrategy(Attack kind, Troop& troop) {
  const NamedValues& attributes = AttributesOf(troop, kind);
  switch (kind) {
    case Attack::MELEE:
      return std::make_unique<MeleeAttack>(troop);
    case Attack::AOEMELEE:
      return std::make_unique<AoeAttack>(troop, attributes);
    case Attack::TRAJECTORYRANGED:
      return std::make_unique<TrajectoryAttack>(troop, attributes);
    case Attack::RAPIDTRAJECTORYRANGED:
      return std::make_unique<RapidTrajectoryAttack>(troop, attributes);
    case Attack::NONTRAJECTORYRANGED:
      return std::make_unique<NonTrajectoryAttack>(troop, attributes);
    case Attack::CONTINUOUSNONTRAJECTORYRANGED:
      return std::make_unique<ContinuousNonTrajectoryAttack>(troop, attributes);
    case Attack::LASER:
      return std::make_unique<LaserAttack>(troop, attributes);
    case Attack::EXPLODE:
      return std::make_unique<ExplodeAttack>(troop, attributes);
    case Attack::SPAWN:
      return std::make_unique<SpawnAttack>(troop, attributes);
    case Attack::DELAYED:
    case Attack::PROJECTILEATTRIBUTE:
    case Attack::AOEPROJECTILEATTRIBUTE:
      break;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<IAttackStrategy> InitAttackStrategy(Attack kind, Troop& troop, bool isDelayed) {
  // When isDelayed is set, the kind must be one that yields a strategy, because
  // DelayedAttack::Strike calls it unconditionally.
  auto strategy = MakeStrategy(kind, troop);
  if (!isDelayed) return strategy;
  const float delay = AttributesOf(troop, Attack::DELAYED).GetFloat("DelayedDuration");
  return std::make_unique<DelayedAttack>(troop, std::move(strategy), delay);
}

const Template& ProjectileTemplateOf(const Troop& troop, const NamedValues& attributes) {
  // With a start of 4, side 0 gets template 4 and side 1 gets template 5.
  const int start = static_cast<int>(attributes.GetFloat("ProjectilesStart"));
  return troop.troopData->projectileTemplates.at(start + troop.sideId).template_;
}

}  // namespace brontel::Utils
