#include "game/battle/troops/target_choice.h"

#include "game/battle/effects/mole_handler.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/place_grid.h"
#include "game/battle/troops/troop.h"

namespace brontel {
namespace {

// About a few troops of a crowded side to a cell.
constexpr float kCellSize = 2;

struct Places {
  int standstills = 0;
  std::array<std::vector<Vec2>, 2> bySide;  // In the order of the active lists.
  std::array<PlaceGrid, 2> grids{PlaceGrid(kCellSize), PlaceGrid(kCellSize)};
  std::array<bool, 2> indexed{};
};

const WorldLocal<Places> places;

}  // namespace

TargetChoice::Standstill::Standstill() {
  if (places->standstills++ > 0) return;
  for (const int side : kSides) {
    std::vector<Vec2>& copy = places->bySide[side];
    copy.clear();
    for (const Troop* troop : TroopsHolder::Ins()->GetTroops(side)) copy.push_back(troop->GetPosition());
    places->indexed[side] = places->grids[side].Index(copy);
  }
}

TargetChoice::Standstill::~Standstill() { --places->standstills; }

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
  const auto consider = [&](std::size_t index, Vec2 position) {
    const float value = key(position);
    if (value >= least || !IsCandidate(*troops[index], among)) return;
    least = value;
    best = troops[index];
  };
  if (places->standstills > 0) {
    const std::span<const Vec2> copy = places->bySide[victimSide];
    for (std::size_t i = 0; i < copy.size(); ++i) consider(i, copy[i]);
  } else {
    for (std::size_t i = 0; i < troops.size(); ++i) consider(i, troops[i]->GetPosition());
  }
  return best;
}

Troop* TargetChoice::Nearest(Among among, Vec2 from) const {
  if (places->standstills > 0 && places->indexed[victimSide]) {
    const int found = places->grids[victimSide].Nearest(
        from, [&](int index) { return IsCandidate(*troops[static_cast<std::size_t>(index)], among); });
    return found >= 0 ? troops[static_cast<std::size_t>(found)].Get() : nullptr;
  }
  return Least(among, [from](Vec2 position) { return Utils::SquareDistance2(from, position); });
}

Troop* TargetChoice::Furthest(Among among) const {
  return Least(among, [this](Vec2 position) { return position.y * ForwardOf(victimSide); });
}

Troop* TargetChoice::AnyLiving() const {
  std::vector<Troop*> living;
  for (Troop* troop : troops) {
    if (IsCandidate(*troop, Among::Living)) living.push_back(troop);
  }
  if (living.size() < 2) return living.empty() ? nullptr : living.front();
  return living[static_cast<std::size_t>(Utils::MatchChance().Int(0, static_cast<int>(living.size())))];
}

}  // namespace brontel
