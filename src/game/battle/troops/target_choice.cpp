#include "game/battle/troops/target_choice.h"

#include "core/collections/list_ext.h"
#include "game/battle/effects/mole_handler.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/troop.h"

namespace brontel {

TargetChoice::TargetChoice(int victimSide)
    : victimSide(victimSide),
      troops(TroopsHolder::Ins()->GetTroops(victimSide)),
      molesHide(MoleHandler::Ins()->oneAlready) {}

bool TargetChoice::IsCandidate(const Troop& troop, Among among) const {
  if (molesHide && troop.IsUnsurfacedMole()) return false;
  return among == Among::Targetable ? troop.targetable : !troop.invincible && !troop.IsDead();
}

template <class Key>
Troop* TargetChoice::Least(Among among, Key key) const {
  Troop* best = nullptr;
  float least = std::numeric_limits<float>::max();
  for (Troop* troop : troops) {
    if (!IsCandidate(*troop, among)) continue;
    if (const float value = key(troop->GetPosition()); value < least) {
      least = value;
      best = troop;
    }
  }
  return best;
}

Troop* TargetChoice::Nearest(Among among, Vec2 from) const {
  return Least(among, [from](Vec2 position) { return Utils::SquareDistance2(from, position); });
}

Troop* TargetChoice::Furthest(Among among) const {
  return Least(among, [this](Vec2 position) { return position.y * ForwardOf(victimSide); });
}

Troop* TargetChoice::AnyLiving() const {
  return ListExt::Random(troops |
                         std::views::filter([this](Troop* troop) { return IsCandidate(*troop, Among::Living); }));
}

}  // namespace brontel
