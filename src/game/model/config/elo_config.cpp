/*
 * Looks up a range by Elo or by deck power with one shared search, told by member pointers which
 * two bounds to compare.
 */
#include "game/model/config/elo_config.h"

#include <algorithm>

namespace brontel {
namespace {

using EloRange = EloConfig::EloRange;

const EloRange& FirstOrLast(const std::vector<EloRange>& ranges, int value, int EloRange::* min, int EloRange::* max) {
  const auto found =
      std::ranges::find_if(ranges, [&](const EloRange& range) { return range.*min <= value && value <= range.*max; });
  // A value in a gap or below every band also gets the last range.
  return found != ranges.end() ? *found : ranges.at(ranges.size() - 1);
}

}  // namespace

const EloRange& EloConfig::GetEloRangeConfig(int elo) const {
  return FirstOrLast(EloRangeList, elo, &EloRange::From, &EloRange::To);
}

const EloRange& EloConfig::GetEloRangeConfigByPowerDeck(int deckPower) const {
  return FirstOrLast(EloRangeList, deckPower, &EloRange::MinDeckPower, &EloRange::MaxDeckPower);
}

}  // namespace brontel
