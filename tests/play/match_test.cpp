/*
 * Plays whole matches and follows what they leave behind: the rewards, their counting in by the
 * lobby, and the score on the server's board. Rewards first wait in GameManager as Bending amounts
 * and reach the player's totals only in the lobby, so the tests give it some seconds before they
 * compare, and some kill the game in between. Totals are read from the game's state, while
 * trophies and match counts are set through UserProperty. The server tests start a process of
 * their own and set options.backend before they first wait for the lobby.
 */
#include <csignal>
#include <optional>

#include "engine/audio/mixer.h"
#include "engine/text/localization.h"
#include "game/battle/match/card_manager.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/battle/match/player.h"
#include "game/battle/troops/troop.h"
#include "game/model/collection/collection_manager.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/ranking_manager.h"
#include "game/model/user_property.h"
#include "game/screens/match/cards/ui_card_face.h"
#include "online/leaderboard/leaderboard.h"
#include "platform/http/transport.h"
#include "play/play_test.h"
#include "support/server_process.h"

namespace play {
namespace {

using namespace brontel;

class MatchTest : public PlayTest {
 protected:
  int State(const std::string& member) { return Game().State()[member].AsInt(); }

  static const ProgressConfig::TrophyMilestone& FirstMilestone() {
    return GameConfig::Ins()->progressConfig.TrophyMilestones.front();
  }

  // The player's score on the server's board of trophies, 0 without one.
  std::uint64_t BoardScore() {
    const std::string board = GameConfig::Ins()->gameEventNameConfig.LeaderBoardName;
    // Without dropping the cached rows, the load could answer with a score from before the report.
    Leaderboard::RemoveAllCached(board);
    const Task<ScorePtr> row = Leaderboard::LoadMyScore(board, LeaderboardTimespan::AllTime);
    // The answer arrives while the game runs, so the wait has to keep it going until the task is
    // done.
    WaitUntil("the board", [&] { return row.IsDone(); });
    return row.Result() ? row.Result()->Value() : 0;
  }

  // Setting the property changes the trophies only on this side; SaveElo is what sends them
  // towards the board.
  static void ReportTrophies(int trophies) {
    UserProperty::SetElo(trophies);
    GameManager::Ins()->SaveElo();
  }
};

TEST_F(MatchTest, ANewPlayerWinsTheFirstMatchAndIsPaidOnce) {
  WaitForView("Main");
  const int diamonds = State("diamonds");
  const int fragments = State("fragments");
  Tap("PlayButton");
  WaitForView("Matchmaking");
  WaitUntil("the hint", [this] { return ShowsText("Tap a card"); });
  EXPECT_TRUE(ShowsText(GameConfig::Ins()->profilesConfig.botProfileConfig.Name));

  ASSERT_TRUE(FinishMatch());
  Game().Wait(1);
  ExpectNoOverflow();
  // Read while the result screen is still open, because the lobby uses the pending amount up.
  const int earned = GameManager::Ins()->GetBendingDiamonds();
  EXPECT_TRUE(ShowsText(std::to_string(earned)));
  // The trophies are won but not yet counted in, which happens after ContinueButton.
  EXPECT_EQ(State("elo"), 0);

  Tap("ContinueButton");
  Game().Wait(8);
  // Inactive nodes are included, so troops put back into a pool would be found as well.
  EXPECT_TRUE(FindAllInScene<Troop>(Inactive::Include).empty()) << "the pools keep no army between matches";
  EXPECT_EQ(State("matches"), 1);
  // Index 0 of the rewards is for a win and index 1 for a loss.
  EXPECT_EQ(State("elo"), FirstMilestone().TrophyRewards[0]);
  EXPECT_EQ(State("diamonds"), diamonds + earned);
  EXPECT_EQ(State("fragments"), fragments + FirstMilestone().CardFragmentRewards[0]);
}

// The lobby, a few taps over its music, is heard through buses 4.5 dB over those of the dense match, so that the two
// stand near each other at the player's volume: half of full, -6.02 dB, to which the lobby adds its 4.5 dB.
TEST_F(MatchTest, TheLobbyIsHeardThroughRaisedBusesAndTheMatchThroughItsOwn) {
  // Gain is the linear factor that is heard, while Volume is the player's setting in decibels.
  const auto heard = [] { return std::pair(Mixer::Gain(Mixer::kMusic), Mixer::Gain(Mixer::kSfx)); };
  const auto near = [](float gain) {
    return testing::Pair(testing::FloatNear(gain, 1e-3f), testing::FloatNear(gain, 1e-3f));
  };
  WaitForView("Main");
  // -6.02 + 4.5 = -1.52 dB, and 10^(-1.52 / 20) = 0.839. Without the lobby's raise, -6.02 dB gives
  // 0.5.
  EXPECT_THAT(heard(), near(0.839f));
  Tap("PlayButton");
  WaitForView("Matchmaking");
  EXPECT_THAT(heard(), near(0.5f));
  ASSERT_TRUE(FinishMatch());
  EXPECT_THAT(heard(), near(0.5f));
  Tap("ContinueButton");
  WaitForView("Main");
  EXPECT_THAT(heard(), near(0.839f));
  // The raise belongs to the buses: after two changes of scene, the player's own setting must be
  // what it was.
  EXPECT_NEAR(Mixer::Volume(Mixer::kMusic), -6.02, 0.01);
  EXPECT_NEAR(Mixer::Volume(Mixer::kSfx), -6.02, 0.01);
}

TEST_F(MatchTest, RewardsLeftOnTheResultScreenAreCountedInAtTheNextStart) {
  WaitForView("Main");
  const int elo = State("elo"), diamonds = State("diamonds"), fragments = State("fragments");
  Tap("PlayButton");
  // Whether the match was won does not matter here, as the amounts are read from the game
  // afterwards.
  FinishMatch();
  const GameManager& game = *GameManager::Ins();
  // Copied into plain numbers, since the manager goes away with the killed game.
  const int trophies = game.GetBendingTrophies(), earned = game.GetBendingDiamonds();
  const int pieces = game.GetBendingCardFragments();
  ASSERT_GT(earned, 0);

  // The kill comes before ContinueButton is tapped, so none of the rewards has been counted in
  // yet.
  Kill();
  WaitForView("Main");
  Game().Wait(8);
  EXPECT_EQ(State("elo"), elo + trophies);
  EXPECT_EQ(State("diamonds"), diamonds + earned);
  EXPECT_EQ(State("fragments"), fragments + pieces);
  // A second start would pay the amounts again if they were still on record as pending.
  Restart();
  WaitForView("Main");
  Game().Wait(8);
  EXPECT_EQ(State("diamonds"), diamonds + earned) << "paid once";
}

// The lobby counts trophies and fragments in a step at a time, and a crash comes in the middle of it.
TEST_F(MatchTest, ACountInCutShortByACrashPaysTheRestOnly) {
  struct Case {
    const char* count;
    std::function<void(GameManager&)> setPending;
  };
  constexpr int kReward = 30;
  const std::vector<Case> cases{
      {"elo", [](GameManager& game) { game.SetBendingTrophies(kReward); }},
      {"fragments", [](GameManager& game) { game.SetBendingCardFragments(kReward); }},
  };
  for (const Case& cut : cases) {
    SCOPED_TRACE(cut.count);
    WaitForView("Main");
    const int before = State(cut.count);
    // Fetched anew in each pass, because the kill of the pass before ended the game that owned the
    // last one.
    GameManager& game = *GameManager::Ins();
    cut.setPending(game);
    game.SetUnitCollectable(true);
    // Stops the count as soon as 15 of the 30 are in. A kill at that point leaves 15 to pay:
    // paying 30 again would end at 45, and losing the rest at 15.
    WaitUntil("half of it", [&] { return State(cut.count) >= before + kReward / 2; });
    // If the count were already complete, the kill would cut nothing short and the test would
    // prove nothing.
    ASSERT_LT(State(cut.count), before + kReward);
    Kill();
    WaitForView("Main");
    Game().Wait(8);
    EXPECT_EQ(State(cut.count), before + kReward);
  }
}

TEST_F(MatchTest, AMatchLeftAloneIsPlayedByTheCountdown) {
  Tap("PlayButton");
  // Nobody taps a card, so the limit has to cover the countdown of every pick as well as the
  // fight.
  WaitForView("EndRound", 150);
  // There is one recorded action for each card round, so a pick made by the countdown is recorded
  // like a tapped one.
  EXPECT_EQ(CardManager::Ins()->GetMatchProfileData(kUserSide).Actions.size(), GameplayManager::NUMBER_OF_CARD_ROUNDS);
}

TEST_F(MatchTest, ALossAgainstAStrongRivalCostsTrophiesAndTheNextMatchStartsWhole) {
  WaitForView("Main");
  constexpr int kStart = 3500;
  UserProperty::SetElo(kStart);
  UserProperty::SetMatchCounter(41);
  // The search starts after the trophies and the counter are set, so that it looks for a rival of
  // this player.
  GameManager::Ins()->TriggerFindOpponentProfile();
  Tap("PlayButton");
  WaitUntil("the deal", [this] { return CanTap("Card0"); });
  // Each of the rival's picks counts twice.
  CardManager::Ins()->OnCardUsed.Add([](CardUsedEventArgs used) {
    // ActiveCard must not raise OnCardUsed itself, or this listener would call itself without end.
    if (used.playerId == kOpponentSide) CardManager::ActiveCard(used);
  });

  ASSERT_FALSE(FinishMatch());
  ExpectNoOverflow();
  Tap("ContinueButton");
  Game().Wait(6);
  // Index 1 is the entry for a loss. It is added, not subtracted, so a cost is written as a
  // negative number.
  EXPECT_EQ(State("elo"), kStart + GameConfig::Ins()->progressConfig.GetTrophyMilestoneConfig(kStart).TrophyRewards[1]);

  Tap("PlayButton");
  WaitUntil("the next deal", [this] { return CanTap("Card0"); });
  // Hearts lost in the first match must not carry over: both sides start at 4 again.
  EXPECT_EQ(ToJson(Game().State()["match"]["hearts"]), "[4,4]");
}

TEST_F(MatchTest, TheNextMatchDealsFromTheSwappedDeck) {
  WaitForView("Main");
  CollectionManager::Ins()->TriggerUnlockTroop(TroopClass::SNAIL);
  Game().Wait(2);
  // Equips the Snail through the screens: its card, the equip option, then the first place of the
  // deck, which the Knight held.
  for (const char* name : {"TabCollection", "TroopSnail", "OptionEquipButton", "Deck0", "TabBattle", "PlayButton"}) {
    Tap(name);
    Game().Wait(0.7);
  }
  WaitUntil("the deal", [this] { return CanTap("Card0"); });
  EXPECT_TRUE(ShowsText("Snail"));
  EXPECT_FALSE(ShowsText("Knight"));
}

TEST_F(MatchTest, EveryCardFitsItsViewInEveryLanguage) {
  WaitForView("Main");
  // One view takes every card in turn, as the pooled cards of a match do.
  Node& view = Template("match/card").Instantiate();
  for (const std::string& language : Localization::Languages()) {
    // Set before SetCard, so that the card's texts are filled in under the new language.
    Localization::SetCurrentLanguage(language);
    for (const auto& troop : GameConfig::Ins()->troopsConfig.troopsConfigList) {
      for (const CardConfig& card : troop.cardsOfTroopConfig) {
        view.Get<UICardFace>()->SetCard(card);
        for (const Ref<Label>& label : view.GetAllInChildren<Label>())
          EXPECT_FALSE(label->Overflows()) << label->Text();
      }
    }
  }
}

TEST_F(MatchTest, AScoreReportWithoutAConnectionReachesTheBoardWhenTheConnectionReturns) {
  WaitForView("Main");
  constexpr int kTrophies = 160;
  Game().SetNetwork(false);
  ReportTrophies(kTrophies);
  Game().Wait(10);
  // Nothing is reported a second time, so the score can only arrive if the game sends the missed
  // report by itself.
  Game().SetNetwork(true);
  Game().Wait(10);
  EXPECT_EQ(BoardScore(), kTrophies);
  for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr(platform::kNetworkDownError));
}

// The device's network stays up: only the probe of the server tells that it is away.
TEST_F(MatchTest, AScoreReportThatTheServerMissedReachesItWithinSecondsOfItsReturn) {
  // Declared before the server, and so destroyed after it: the process never outlives its folder.
  const support::TemporaryFolder serverFolder;
  // An optional, so that a new process can take the place of the killed one halfway through the
  // test.
  std::optional<support::ServerProcess> server(std::in_place, serverFolder.Path());
  // The address without its scheme, in the form that --listen takes. The second server has to
  // listen where the game still looks for the first.
  const std::string address = server->Url().substr(std::string_view("http://").size());
  options.backend = server->Url();
  WaitForView("Main");
  ReportTrophies(30);
  Game().Wait(2);
  // Shows that reports arrive while the server is up, so that a later miss is due to the kill.
  ASSERT_EQ(BoardScore(), 30);

  // SIGKILL cannot be caught, so the server gets no chance to close down in order.
  server->Stop(SIGKILL);
  ReportTrophies(60);
  // Long enough for the watcher to go off and on again several times.
  Game().Wait(20);
  // Uses the same folder, so the new process starts with the data of the old one.
  server.emplace(serverFolder.Path(), std::vector<std::string>{"--listen", address});
  Game().Wait(6);
  EXPECT_EQ(BoardScore(), 60);
  for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("Couldn't connect to server"));
}

TEST_F(MatchTest, TwoPlayersOfOneServerMeetEachOthersMatchesAndRanks) {
  const support::TemporaryFolder serverFolder;
  const support::ServerProcess server(serverFolder.Path());
  options.backend = server.Url();
  // Only a won match is put on record: with this seed, taking the first card each time wins the first.
  options.seed = 3;
  // Where no rival of the server stands, and a deck of any power is recorded.
  constexpr int kLonelyElo = 9000;
  // Shared by both players. The trophies are set before the search, so that each looks for a rival
  // at the same lonely height.
  const auto arrive = [&] {
    WaitForView("Main");
    UserProperty::SetElo(kLonelyElo);
    UserProperty::SetMatchCounter(1);
    GameManager::Ins()->SaveElo();
    GameManager::Ins()->TriggerFindOpponentProfile();
  };

  arrive();
  const std::string firstId = Game().State()["userId"].AsText();
  const std::string firstName = "Ada Lovelance";
  constexpr int kFirstIcon = 7;
  // Name and icon are set before the match, so that the second player can find them on the server.
  GameManager::Ins()->SetName(firstName);
  GameManager::Ins()->SetIcon(kFirstIcon);
  PlayMatch();
  Game().Wait(2);

  // A data folder of its own makes the next start a different player on the same server.
  options.dataFolder /= "second";
  options.seed = 2;
  Restart();
  arrive();
  Game().Wait(2);
  // The only match on record at this height is the first player's, so the search has to find it.
  EXPECT_EQ(Game().State()["opponentId"].AsText(), firstId);
  Tap("TabRanking");
  WaitUntil("the other player's row", [&] { return ShowsText(firstName); });
  const auto& podium = RankingManager::Ins()->GetTop3UserProfileData();
  EXPECT_EQ(podium.at(0)->UserName, firstName);
  EXPECT_EQ(podium.at(0)->IconId, kFirstIcon);
}

}  // namespace
}  // namespace play
