#pragma once

#include <optional>
#include <vector>

#include "game/model/config/card_config.h"

namespace brontel {

// The cards that make an army, in the order of picking.
using Draft = std::vector<const CardConfig*>;

// So many cards that add troops of the class, then those that bring them to the level.
Draft DraftOf(TroopClass troopClass, int addingPicks, int level = 1);

// Battle rounds outside a match, in the current world, with no handicap: for tests, benchmarks and balancing.
class Sparring {
 public:
  static constexpr double kLongestRound = 90;

  struct Result {
    std::optional<int> winner;  // None if the round did not end in time.
    double seconds = 0;
    int survivors = 0;
  };

  // Needs no account and no network.
  Sparring();

  // Musters the two armies, fights one round and clears the field.
  Result Fight(const Draft& blue, const Draft& red);

  // The steps of that, for those who muster or watch by themselves.
  static void Muster(int sideId, const Draft& draft);
  // Mixed classes and levels, in the proportions of their cards.
  static void MusterCrowd(int sideId, int count);
  void Begin();
  Result Finish();
  static void Clear();

  static void Run(double seconds);

 private:
  double startTime = 0;
};

}  // namespace brontel
