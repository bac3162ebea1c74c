#pragma once

#include <vector>

#include "engine/data/fields.h"

namespace brontel {

// Which deck power belongs to which Elo, for the filing of recorded matches.
struct EloConfig {
  // Both bands include their ends.
  struct EloRange {
    int From = 0;
    int To = 0;
    int MaxDeckPower = 9999;
    int MinDeckPower = 0;

    FIELDS(EloRange, (), From, To, MaxDeckPower, MinDeckPower)
  };

  // These two give the first range that fits, else the last; they throw when there is none at all.
  const EloRange& GetEloRangeConfig(int elo) const;
  const EloRange& GetEloRangeConfigByPowerDeck(int deckPower) const;

  std::vector<EloRange> EloRangeList;
  // Files a match that is too strong for its Elo under the range of its power.
  bool AcceptOverPower = false;

  FIELDS(EloConfig, (), EloRangeList, AcceptOverPower)
};

}  // namespace brontel
