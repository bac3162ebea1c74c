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

// A side's places as they stood when a choice in the standstill first asked for them: it often asks about one side
// only, and the grid pays only from the second nearest on. A death's handlers may still bring troops in or take them
// out inside a standstill; then the copy is taken again, so that its indices are always those of the active list.
class StillSide {
 public:
  void Forget() {
    taken = gridMade = false;
    nearests = 0;
  }

  std::span<const Vec2> Copy(int side) {
    const TroopsHolder& holder = *TroopsHolder::Ins();
    if (taken && changes != holder.ActiveChanges()) taken = gridMade = false;
    if (std::exchange(taken, true)) return copy;
    changes = holder.ActiveChanges();
    copy.clear();
    for (const Troop* troop : holder.GetTroops(side)) copy.push_back(troop->GetPosition());
    return copy;
  }

  // Null for the first nearest, which is sooner found in the copy, and if a place is not finite.
  const PlaceGrid* Grid(int side) {
    if (nearests++ == 0) return nullptr;
    const std::span<const Vec2> places = Copy(side);
    if (!std::exchange(gridMade, true)) indexed = grid.Index(places);
    return indexed ? &grid : nullptr;
  }

 private:
  std::vector<Vec2> copy;  // In the order of the active list.
  PlaceGrid grid{kCellSize};
  std::uint64_t changes = 0;  // The active lists' when the copy was taken.
  bool taken = false;
  bool gridMade = false;
  bool indexed = false;
  int nearests = 0;
};

struct Places {
  int standstills = 0;
  std::array<StillSide, 2> sides;
};

const WorldLocal<Places> places;

}  // namespace

TargetChoice::Standstill::Standstill() {
  if (places->standstills++ > 0) return;
  for (StillSide& side : places->sides) side.Forget();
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
  const auto consider = [&](Troop& troop, float value) {
    least = value;
    best = &troop;
  };
  if (places->standstills > 0) {
    const std::span<const Vec2> copy = places->sides[victimSide].Copy(victimSide);
    for (std::size_t i = 0; i < copy.size(); ++i) {
      const float value = key(copy[i]);
      if (value < least && IsCandidate(*troops[i], among)) consider(*troops[i], value);
    }
  } else {
    // A live place costs more than the flags, so only the candidates are measured.
    for (const Ref<Troop>& troop : troops) {
      if (!IsCandidate(*troop, among)) continue;
      const float value = key(troop->GetPosition());
      if (value < least) consider(*troop, value);
    }
  }
  return best;
}

Troop* TargetChoice::Nearest(Among among, Vec2 from) const {
  const PlaceGrid* grid = places->standstills > 0 ? places->sides[victimSide].Grid(victimSide) : nullptr;
  if (grid) {
    const int found =
        grid->Nearest(from, [&](int index) { return IsCandidate(*troops[static_cast<std::size_t>(index)], among); });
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
