#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/data/fields.h"

namespace brontel {

// Saves and recorded matches hold these numbers, as "troop ids".
enum class TroopClass : std::uint8_t {
  KNIGHT,
  CUPID,
  TNT,
  GOOSE,
  SNAIL,
  ASSASSIN,
  BEETANK,
  KINGCLOPS,
  SLIME,
  WASTER,
  SNIPER,
  MOLE,
};
ENUM_NAMES(TroopClass, KNIGHT, CUPID, TNT, GOOSE, SNAIL, ASSASSIN, BEETANK, KINGCLOPS, SLIME, WASTER, SNIPER, MOLE)

inline constexpr int kTroopClassCount = static_cast<int>(TroopClass::MOLE) + 1;

// What a new player owns, each at level 1.
inline constexpr std::array kDefaultTroopClasses = {TroopClass::KNIGHT, TroopClass::CUPID, TroopClass::GOOSE,
                                                    TroopClass::TNT};

constexpr int TroopIdOf(TroopClass troopClass) { return static_cast<int>(troopClass); }

// Ids come from other players' records, and a plain cast would wrap a large one round to a real class.
constexpr std::optional<TroopClass> TroopClassOf(int troopId) {
  if (troopId < 0 || troopId >= kTroopClassCount) return std::nullopt;
  return static_cast<TroopClass>(troopId);
}

}  // namespace brontel
