/*
 * Works out the handicap ratio: inside the tutorial's span of matches it depends on the side
 * alone, and after that only the opponent gets one, once UserWinStreak is negative enough.
 */
#include "game/battle/troops/engagement.h"

#include "game/battle/sides.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/user_property.h"

namespace brontel::Utils {

float GetEngagementRatio(int sideId) {
  const EngagementRuleConfig& rule = GameConfig::Ins()->engagementRuleConfig;
  const int match = UserProperty::MatchCounter().AsInt() + 1;
  if (rule.tutorialStartMatch <= match && match <= rule.tutorialEndMatch) {
    return sideId == kOpponentSide ? rule.reduceRatioTutotial : -rule.increaseRatioTutorial;
  }
  const int losses = -GameManager::Ins()->UserWinStreak;
  if (sideId != kOpponentSide || losses <= 0 || losses < rule.loseStreakThreshold) return 0;
  const auto& percentages = rule.reduceRatioMatchBattle;
  // With a threshold of 3 and percentages of 10 and 20, three losses give 0.1, four give 0.2, and
  // longer streaks stay at the last entry.
  return percentages[std::min<std::size_t>(losses - rule.loseStreakThreshold, percentages.size() - 1)] * 0.01f;
}

}  // namespace brontel::Utils
