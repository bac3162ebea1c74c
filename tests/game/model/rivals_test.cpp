// The back end knows nothing of the game's balance, so this keeps assets/backend/rivals.yaml in step with it.
#include "backend/rivals/roster.h"
#include "engine/data/assets.h"
#include "game/model/classes.h"
#include "game/model/config/game_config.h"
#include "online/leaderboard/leaderboard_rest_api.h"
#include "support/world_test.h"

namespace brontel {
namespace {

using enum CardConfig::CardType;

// Rounds count from 0, so the five rounds before the death match take turns 0 to 14 at three picks
// each.
constexpr int kFirstDeathMatchRound = 5;
constexpr int kPicksPerRound = 3;

// One side of a match, as far as its cards go.
class Army {
 public:
  // What is wrong with the pick, if anything.
  std::string Play(const backend::RivalPick& pick) {
    const auto& cards = GameConfig::Ins()->RequireTroopConfig(static_cast<TroopClass>(pick.troopId)).cardsOfTroopConfig;
    const auto card = std::ranges::find_if(cards, [&](const CardConfig& card) {
      return static_cast<int>(card.type) == pick.cardType && card.troopLevel == pick.troopLevel;
    });
    if (card == cards.end()) return "there is no such card";
    // A card is known by its address in the config, and a new entry starts at 0. With a quantity
    // of 2 the third pick fails.
    if (++picked[&*card] > card->quantity) return "the card is used up";

    // This reference outlives the insertion of the next level below, because a std::map does not
    // move its elements.
    int& group = troops[{pick.troopId, pick.troopLevel}];
    if (card->type == PLUS || card->type == AGGRESSIVEPLUS) {
      group += card->coefficient;
      // PLUS belongs to the rounds before the death match and AGGRESSIVEPLUS to those from it on.
      return (card->type == PLUS) == (pick.round < kFirstDeathMatchRound) ? "" : "it is not dealt in that round";
    }
    const int needed = card->type == MERGE ? CardConfig::MergeSize(pick.troopLevel) : 1;
    if (group < needed) return "there are too few troops for it";
    // With a merge size of 3, seven troops give 7 / 3 = 2 of the next level and leave 1. A card
    // that needs only 1 moves the whole group up and leaves 0.
    if (card->type != MULTIPLY) troops[{pick.troopId, pick.troopLevel + 1}] += group / needed;
    group = card->type == MULTIPLY ? 2 * group : group % needed;
    return "";
  }

 private:
  std::map<std::pair<int, int>, int> troops;
  std::map<const CardConfig*, int> picked;
};

class Rivals : public support::WorldTest {
 protected:
  Rivals() { RegisterModelClasses(); }

  // Gives the trophies of the first mark that rewards the troop, or 0 for a troop that no mark
  // rewards, which any elo may then hold.
  static int TrophiesToUnlock(int troopId) {
    const GameConfig& config = *GameConfig::Ins();
    for (const auto& milestone : config.progressConfig.TrophyMilestones) {
      for (const auto& mark : milestone.SubMilestones) {
        for (const int id : mark.RewardIds) {
          const auto* reward = config.GetSubMilestoneReward(id);
          if (reward && TroopIdOf(reward->TroopClass) == troopId) return mark.Trophy;
        }
      }
    }
    return 0;
  }

  // Members are initialised before the constructor's body, so the roster is read before the model
  // classes are registered.
  const backend::Roster roster = backend::ReadRoster(Assets::Root() / "backend/rivals.yaml");
};

TEST_F(Rivals, HoldDecksThatAPlayerOfTheirEloCould) {
  const GameConfig& config = *GameConfig::Ins();
  EXPECT_EQ(roster.leaderboard, LeaderboardRestAPI::ToServerId(config.gameEventNameConfig.LeaderBoardName));
  EXPECT_GT(roster.rivals.back().elo, config.progressConfig.TrophyMilestones.back().From);
  for (const backend::Rival& rival : roster.rivals) {
    SCOPED_TRACE(rival.name);
    int power = 0;
    for (const auto& [id, level] : rival.deck) {
      EXPECT_LE(TrophiesToUnlock(id), rival.elo);
      EXPECT_LE(level, config.GetLevelMax());
      power += config.GetTroopPower(static_cast<TroopClass>(id), level);
    }
    // The written power may be off by a tenth: with 200 computed, 180 to 220 pass. The range below
    // is checked with the computed power.
    EXPECT_NEAR(rival.deckPower, power, 0.1 * power);
    const auto& range = config.eloConfig.GetEloRangeConfig(rival.elo);
    EXPECT_THAT(power, testing::AllOf(testing::Ge(range.MinDeckPower), testing::Le(range.MaxDeckPower)));
  }
}

TEST_F(Rivals, PickOnlyCardsThatCouldHaveBeenDealt) {
  for (const backend::Rival& rival : roster.rivals) {
    // Each rival is replayed on a fresh army with the spare picks and again without them, since
    // later picks must be possible either way.
    for (const bool reachesSpares : {true, false}) {
      Army army;
      for (size_t turn = 0; turn < rival.picks.size(); ++turn) {
        const backend::RivalPick& pick = rival.picks[turn];
        // A spare names an early round but comes after the 15 regular picks, such as turn 15 with
        // round 2.
        const bool isSpare = pick.round < kFirstDeathMatchRound && turn >= kFirstDeathMatchRound * kPicksPerRound;
        if (!isSpare || reachesSpares) EXPECT_EQ(army.Play(pick), "") << rival.name << ", pick " << turn + 1;
      }
    }
  }
}

}  // namespace
}  // namespace brontel
