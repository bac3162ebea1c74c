/*
 * Turns a finished match into pending rewards and stored records. SetPendingRewards only fills in
 * amounts on the GameManager, while Record updates the user's history and then passes at most one
 * record to Store. Store asks EloToFileUnder whether and where the record belongs, writes that Elo
 * into its own copy and saves it.
 */
#include "game/battle/match/match_outcome.h"

#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/ranking_manager.h"
#include "game/model/profiles/firestore.h"
#include "playerdata/records/save_together.h"

namespace brontel::MatchOutcome {
namespace {

// The Elo under which a record is worth keeping, if any.
std::optional<int> EloToFileUnder(const MatchProfileData& record) {
  const GameConfig& config = *GameConfig::Ins();
  if (std::ssize(record.Actions) < config.profilesConfig.minMatchActionLength) return std::nullopt;
  const auto& range = config.eloConfig.GetEloRangeConfig(record.Elo);
  // With a power range of 100 to 200, a deck of 150 keeps its own Elo.
  if (range.MinDeckPower <= record.DeckPower && record.DeckPower <= range.MaxDeckPower) return record.Elo;
  // In-range decks have returned by now, so being under the maximum means too weak: 90 is dropped
  // here, while 250 goes on if AcceptOverPower is set.
  if (record.DeckPower < range.MaxDeckPower || !config.eloConfig.AcceptOverPower) return std::nullopt;
  const auto& fitting = config.eloConfig.GetEloRangeConfigByPowerDeck(record.DeckPower);
  // The middle of the range that suits the deck: from 600 to 800 gives 700.
  return (fitting.From + fitting.To) / 2;
}

// Taken by value, so the coroutine owns the record while the save is pending.
Task<> Store(MatchProfileData record) {
  const std::optional<int> elo = EloToFileUnder(record);
  if (!elo) co_return;
  record.Elo = *elo;
  try {
    co_await Firestore::SaveMatchProfileData(record);
  } catch (const std::exception& error) {
    // Swallowed here, so that a failed save does not end Record with an exception.
    LogWarning("The match could not be put on record: {}", error.what());
  }
}

}  // namespace

void SetPendingRewards(bool isWin, int survivorBonus) {
  const GameConfig& config = *GameConfig::Ins();
  GameManager& game = *GameManager::Ins();
  const int outcome = isWin ? 0 : 1;
  const int elo = game.UserElo();
  const auto& milestone = config.progressConfig.GetTrophyMilestoneConfig(elo);
  const int trophies = milestone.TrophyRewards[outcome];

  game.SetUnitCollectable(false);
  const SaveTogether together("match rewards");
  game.SetBendingDiamonds(survivorBonus + config.rewardConfig.EndGameRewardConfigs.Diamonds[outcome]);
  // A loss cannot push the user below the start of the milestone: at 405 with a start of 400,
  // losing 10 would give 395, so 0 is pending instead.
  game.SetBendingTrophies(elo + trophies < milestone.From ? 0 : trophies);
  game.SetBendingCardFragments(milestone.CardFragmentRewards[outcome]);
  RankingManager::Ins()->SetBendingUpdateRanking(true);
}

Task<> Record(bool isWin, MatchProfileData ownRecord, MatchProfileData opponentRecord) {
  GameManager& game = *GameManager::Ins();
  game.ResetOpponentProfile();
  // Both go by the match counter, which the streak's update raises.
  const MatchProfileData replayed = *game.GetMatchProfileData();
  // Read before UpdateWinStreak, or the first match would no longer count as one against a bot.
  const bool isBot = game.MatchCounter() == 0;
  if (!isBot) game.UpdateBlackList(replayed.UserId);
  game.UpdateWinStreak(isWin);

  if (isWin) {
    co_await Store(std::move(ownRecord));
    if (!isBot && replayed.Actions.empty()) Firestore::RemoveMatchProfileData(replayed);
  } else if (!isBot && opponentRecord.Actions.size() > replayed.Actions.size()) {
    // Only a longer record takes the place of the replayed one: 8 actions replace 5, but another 5
    // do not.
    Firestore::RemoveMatchProfileData(replayed);
    co_await Store(std::move(opponentRecord));
  }
}

}  // namespace brontel::MatchOutcome
