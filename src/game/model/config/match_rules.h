#pragma once

#include <array>

#include "engine/data/fields.h"

namespace brontel {

// How the weights in a side's card pool change.
struct CardRuleConfig {
  float ratioReducePerPick = 0;
  // The weight that a picked card loses is shared out among the cards of its class.
  bool redistributeToOthers = false;
  bool excludeZeroQuantity = false;
  float minRatio = 0;
  // From this lead in hearts of the user on, each deal adds `increaseRatio` to the opponent's powerful cards.
  int maxHPDifferenceUserAndBot = 0;
  // From this lead of the opponent on, each deal takes `descreaseRatio` off them.
  int maxHPDifferenceBotAndUser = 0;
  float increaseRatio = 0;
  float descreaseRatio = 0;

  FIELDS(CardRuleConfig, (), ratioReducePerPick, redistributeToOthers, excludeZeroQuantity, minRatio,
         maxHPDifferenceUserAndBot, maxHPDifferenceBotAndUser, increaseRatio, descreaseRatio)
};

struct FormationRuleConfig {
  // How far a troop may stand beside its slot, in cell widths.
  float horizontalOffset = 0;
  // Centres every row, whatever its number of troops.
  bool centering = true;

  FIELDS(FormationRuleConfig, (), horizontalOffset, centering)
};

// The handicaps for a user who is new or keeps losing.
struct EngagementRuleConfig {
  // Per cent off the opponent's health and attack, for a losing streak at the threshold, one longer, and beyond.
  std::array<float, 3> reduceRatioMatchBattle{0.2f, 0.3f, 0.5f};
  int loseStreakThreshold = 2;
  // Fractions, in the matches from `tutorialStartMatch` to `tutorialEndMatch`, counted from 1.
  float reduceRatioTutotial = 0.2f;
  float increaseRatioTutorial = 0.2f;
  int tutorialStartMatch = 1;
  int tutorialEndMatch = 5;

  FIELDS(EngagementRuleConfig, (), reduceRatioMatchBattle, loseStreakThreshold, reduceRatioTutotial,
         increaseRatioTutorial, tutorialStartMatch, tutorialEndMatch)
};

}  // namespace brontel
