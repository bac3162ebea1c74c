/*
 * Plays battles from the start message to their end and checks picks, rewards, records, card
 * weights and handicaps. The fixture builds the managers, the battlefield and a headless view;
 * then the tests either hand each round to a chosen loser or let the troops fight it out. Both
 * sides' picks are read back from the card manager. Managers and configuration are reached through
 * singletons and changed in place, so a test has to change them before the step that reads them,
 * as a rule before the start message.
 */
#include "content/config/global_config.h"
#include "engine/input/input.h"
#include "game/battle/classes.h"
#include "game/battle/headless_view.h"
#include "game/battle/match/match_outcome.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/round/troops_holder.h"
#include "game/battle/troops/engagement.h"
#include "game/battle/troops/troop.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/user_property.h"
#include "platform/cloud/documents.h"
#include "support/device_test.h"

namespace brontel {
namespace {

using testing::ElementsAre;
using State = GameplayManager::State;
using Action = MatchProfileData::IngameAction;
using enum CardConfig::CardType;
using enum TroopClass;

Action Pick(CardConfig::CardType type, TroopClass troopClass, int round = 0) {
  return {.Round = round, .CardType = type, .TroopId = TroopIdOf(troopClass), .TroopLevel = 1};
}

class MatchTest : public support::DeviceTest {
 protected:
  MatchTest() {
    RegisterBattleClasses();
    Open();
  }

  // Kept apart from the constructor because one test opens the game a second time after a change
  // of device, while the battle classes are registered once. It returns void, as ASSERT_TRUE
  // requires.
  void Open() {
    GlobalConfig::SelectAuthoredProfile();
    UserProperty::SetUserId(SignIn());
    Build("{GameManager: {}, CollectionManager: {}, RankingManager: {}}");
    Template("game/sound_manager").Instantiate();
    Template("battle/battlefield").Instantiate();
    view = Node::Create("View").AddComponent<HeadlessView>();
    ASSERT_TRUE(RunUntil([] { return Game().GetInit(); }));
  }

  static GameManager& Game() { return *GameManager::Ins(); }
  static GameplayManager& Match() { return *GameplayManager::Ins(); }
  static GameConfig& Config() { return *GameConfig::Ins(); }
  // A reference into the live configuration: what a test writes here is what the opponent plays
  // from.
  static MatchProfileData& BotRecord() { return Config().profilesConfig.botProfileConfig.MatchData; }
  static const std::vector<Action>& PicksOf(int side) { return CardManager::Ins()->GetMatchProfileData(side).Actions; }
  static void ForEachCard(const std::function<void(CardConfig&)>& change) {
    for (auto& troop : Config().troopsConfig.troopsConfigList) std::ranges::for_each(troop.cardsOfTroopConfig, change);
  }
  static void Start() { Messages::Send(Config().gameEventNameConfig.StartMatch); }

  void RunToFight() {
    ASSERT_TRUE(RunUntil([] { return Match().GetState() == State::BATTLE_ROUND; }));
  }

  // Each round is given to its loser as soon as it has begun.
  void Decide(std::initializer_list<int> losers) {
    for (const int loser : losers) {
      RunToFight();
      // Read before the round is ended, so the wait below is for this round's transition and not
      // for an earlier one.
      const int transitions = view->transitionsEnded;
      RoundManager::Ins()->EndRound(loser);
      ASSERT_TRUE(RunUntil([&] { return view->transitionsEnded > transitions; }));
    }
  }

  struct WholeMatch {
    std::string story;     // Every pick, and the end of every round to the frame.
    std::uint64_t digest;  // Of the story and of where every troop stood at the end of each round, to the bit.
  };

  // The user takes the cards of `userPicks` in turn, by their place in the hand; the opponent plays its record.
  WholeMatch PlayWholeMatch(std::vector<int> userPicks = {0, 2, 1, 1, 0, 2, 2, 1}) {
    WholeMatch match{.digest = kDigestStart};
    const auto note = [&match](std::span<const std::byte> bytes) {
      // XOR with the byte, then multiply, as in 64-bit FNV-1a. The result depends on the order of
      // the bytes, so the same troops listed in another order give another digest.
      for (const std::byte byte : bytes) match.digest = (match.digest ^ std::to_integer<std::uint64_t>(byte)) * kPrime;
    };
    // Frames are counted from here, so a longer start-up does not alter the story.
    const std::int64_t start = FrameCount();
    const auto picked = CardManager::Ins()->OnCardUsed.Add([&](CardUsedEventArgs used) {
      match.story +=
          fmt::format("{}:{}/{} ", used.playerId, EnumName(used.cardSO->type), EnumName(used.cardSO->troopClass));
    });
    const auto ended = Match().OnBattleRoundEnd.Add([&](BattleRoundEndEventArgs end) {
      match.story += fmt::format("| {} lost to {} with {} health at {}\n", end.lastLoserId, end.numOfTroopLeft,
                                 TroopsHolder::Ins()->GetHealth(OtherSide(end.lastLoserId)), FrameCount() - start);
      // The whole story so far goes in at each round's end, so picks enter the digest with the
      // round that follows them. The raw bytes of the positions come after it, and a difference in
      // the last bit of one float is enough to change the result.
      note(std::as_bytes(std::span(match.story)));
      for (const int side : kSides) {
        for (const Troop* troop : TroopsHolder::Ins()->GetExistingTroops(side)) {
          const Vec2 place = troop->GetNode().Position();
          note(std::as_bytes(std::span(&place, 1)));
        }
      }
    });
    // The wait below ends as soon as the state is NOT_INIT, so the match must have left that state
    // by the first check.
    Start();
    std::size_t picks = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
          const Player& user = Match().GetPlayer(kUserSide);
          // The condition also plays the user's cards. The check for an empty hand keeps the
          // remainder below from dividing by zero.
          if (Match().GetState() == State::CARD_ROUND && !user.IsCardSelected() && !user.IsEmptyHand()) {
            // Both the list and the hand wrap round: after eight picks the list starts again, and
            // place 2 in a hand of two cards becomes 2 % 2 = 0.
            CardManager::Ins()->PlayerSelectCard(kUserSide, userPicks[picks++ % userPicks.size()] % user.HandSize());
          }
          return Match().GetState() == State::NOT_INIT;
        },
        600));
    // Both handlers hold references to locals of this function and must be gone before it returns.
    CardManager::Ins()->OnCardUsed.Remove(picked);
    Match().OnBattleRoundEnd.Remove(ended);
    return match;
  }

  std::size_t RecordsAt(int elo) {
    return Await(platform::Documents::List(fmt::format("Actions-Battle/{}/list", elo))).size();
  }

  static constexpr std::uint64_t kDigestStart = 0xcbf29ce484222325;
  static constexpr std::uint64_t kPrime = 0x100000001b3;

  Ref<HeadlessView> view;
};

// A change to the rules or the balance of the battle may change this match; then the failure gives its new digest.
constexpr std::uint64_t kPinnedMatch = 0x647ffddc22d7c085;

TEST_F(MatchTest, AWholeMatchIsPinnedAndTheStartUpChangesNothing) {
  const WholeMatch first = PlayWholeMatch();
  EXPECT_EQ(std::min(Match().GetPlayer(0).GetHp(), Match().GetPlayer(1).GetHp()), 0);
  EXPECT_EQ(Game().MatchCounter(), 1);
  EXPECT_EQ(first.digest, kPinnedMatch) << fmt::format(
      "This match went otherwise:\n{}If a change to the battle meant that, set kPinnedMatch in "
      "tests/game/battle/match_test.cpp to {:#x}.",
      first.story, first.digest);

  // Another player on another device, whose start-up took other turns.
  SwitchDevice("tablet");
  Step(77);
  for (int i = 0; i < 77; ++i) Chance().Value();
  Open();
  // Compared with the first match and not with the pinned value, so after a change of balance this
  // still tells whether the start-up has any influence.
  EXPECT_EQ(PlayWholeMatch().digest, first.digest);
}

TEST_F(MatchTest, ALoserPicksOnceMoreAndTheWinnerIsPaidAndPutOnRecord) {
  int counted = 0;
  MatchManager::Ins()->OnTroopRemoved.Add([&](TroopRemovedEventArgs) { ++counted; });
  const std::size_t recordsBefore = RecordsAt(0);
  Start();
  EXPECT_TRUE(Match().IsFirstCardRoundInGame());
  Decide({kUserSide, kOpponentSide, kOpponentSide, kOpponentSide, kOpponentSide});

  // Three picks for each of five card rounds, and one more after a lost round. The user lost once,
  // which makes 16. The opponent lost four times, but the fourth loss ended the match and brought
  // no further pick, which makes 18.
  EXPECT_EQ(PicksOf(kUserSide).size(), 5 * 3 + 1);
  EXPECT_EQ(PicksOf(kOpponentSide).size(), 5 * 3 + 3);
  // The first three picks belong to round 0, so index 3 is the first pick of the next round.
  EXPECT_EQ(PicksOf(kUserSide)[3].Round, 1);
  EXPECT_EQ(Match().GetPlayer(kUserSide).GetHp(), 3);
  EXPECT_GT(counted, 0);
  // Two diamonds for each troop removed during the match, on top of the first end-of-game reward.
  EXPECT_EQ(Game().GetBendingDiamonds(), 2 * counted + Config().rewardConfig.EndGameRewardConfigs.Diamonds[0]);
  EXPECT_EQ(Game().GetBendingTrophies(), Config().progressConfig.TrophyMilestones[0].TrophyRewards[0]);
  EXPECT_EQ(RecordsAt(0), recordsBefore + 1);
  EXPECT_TRUE(TroopsHolder::Ins()->GetExistingTroops(kOpponentSide).empty());

  // The next match begins afresh; its loss costs no trophies at the foot of a milestone, even with no network.
  ASSERT_TRUE(RunUntil([] { return Game().GetOpponentProfile() != nullptr; }));
  Start();
  SetNetworkUp(false);
  Decide({kUserSide, kUserSide, kUserSide, kUserSide});
  EXPECT_EQ(PicksOf(kUserSide).size(), 4 * 3 + 3);
  EXPECT_EQ(Game().GetBendingTrophies(), 0);
  EXPECT_EQ(Match().GetState(), State::NOT_INIT);
  // Each also holds for an empty list: errors are allowed here, but only those that mention the
  // network.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("network")));
}

TEST_F(MatchTest, ShortAndEmptyDealsDoNotStallTheMatch) {
  // Leaves a single plus card for each class but the goose, and none of any other type.
  ForEachCard([](CardConfig& card) { card.quantity = card.type == PLUS && card.troopClass != GOOSE ? 1 : 0; });
  BotRecord().Actions.clear();
  Start();
  Decide({kUserSide, kOpponentSide});
  RunToFight();
  EXPECT_EQ(Match().GetCurrentRound(), 3);
  // Three full card rounds and one extra pick for a loss would make 3 * 3 + 1 = 10 picks a side.
  // With three, some deals must have come up short or empty, and the third fight still began.
  EXPECT_EQ(PicksOf(kUserSide).size(), 3);
  EXPECT_EQ(PicksOf(kOpponentSide).size(), 3);
}

TEST_F(MatchTest, AForgedRecordCanNeitherBreakTheMatchNorFloodTheField) {
  // Neither id belongs to a troop, and the match is expected to fall back on the default deck.
  BotRecord().BattleDeck = {{256, 1}, {-1, 1}};
  BotRecord().Actions.assign(24, Pick(MULTIPLY, KNIGHT));
  BotRecord().Actions[0] = Pick(PLUS, KNIGHT);
  BotRecord().Actions[3] = Pick(UPGRADE, SNAIL);
  BotRecord().Actions[4].TroopId = 256;
  Start();
  Decide({kUserSide});
  RunToFight();

  const auto isDoubling = [](const Action& pick) {
    return pick.CardType == MULTIPLY && pick.TroopId == 0 && pick.TroopLevel == 1;
  };
  // The record asks for the same doubling over and over, and two card rounds have been played by
  // now. One gets through; the repeats must have been replaced by other picks.
  EXPECT_EQ(std::ranges::count_if(PicksOf(kOpponentSide), isDoubling), 1);
  EXPECT_EQ(CardManager::Ins()->GetMatchProfileData(kOpponentSide).BattleDeck, MatchProfileData::DefaultDeck());
  EXPECT_TRUE(TroopsHolder::Ins()->GetTroopsWithType(kOpponentSide, SNAIL, 2).empty());
}

TEST_F(MatchTest, RecordedPicksKeepToTheirSideOfTheDeathMatch) {
  // Two early picks run out within the first card round. Thirty are more than the 5 * 3 + 2 = 17
  // picks the opponent makes before round 5, so the rest have to be passed over for the mole to
  // come up on time.
  for (const int earlyPicks : {2, 30}) {
    BotRecord().Actions.assign(earlyPicks, Pick(PLUS, SNIPER));
    BotRecord().Actions.push_back(Pick(AGGRESSIVEPLUS, MOLE, 5));
    // The second pass starts with the same match count as the first, since that count feeds the
    // handicap.
    UserProperty::SetMatchCounter(0);
    Start();
    Decide({kUserSide, kOpponentSide, kUserSide, kOpponentSide, kUserSide, kUserSide});

    const auto& picks = PicksOf(kOpponentSide);
    const auto mole = std::ranges::find(picks, TroopIdOf(MOLE), &Action::TroopId);
    EXPECT_EQ(mole, std::ranges::find(picks, 5, &Action::Round)) << earlyPicks;
    // Without this the check above would also pass if neither search found anything, as both would
    // then give the end.
    EXPECT_NE(mole, picks.end());
    for (const Action& pick : PicksOf(kUserSide)) EXPECT_NE(pick.CardType, pick.Round < 5 ? AGGRESSIVEPLUS : PLUS);
  }
}

TEST_F(MatchTest, APickShiftsWeightWithinItsClassAndTheFourthClassIsAReserve) {
  const auto troop = [](TroopClass troopClass) { return &Config().RequireTroopConfig(troopClass); };
  const auto classes = [](const auto& deal) {
    return std::vector{deal[0]->troopClass, deal[1]->troopClass, deal[2]->troopClass};
  };
  const CardConfig& plus = troop(CUPID)->cardsOfTroopConfig[0];
  const CardConfig& other = troop(CUPID)->cardsOfTroopConfig[1];
  const auto share = 1 / static_cast<float>(troop(CUPID)->cardsOfTroopConfig.size());
  PlayerCardInfoList pool(kUserSide, {troop(KNIGHT), troop(CUPID), troop(TNT), troop(GOOSE)},
                          {.ratioReducePerPick = 1, .redistributeToOthers = true, .minRatio = 0.5f});
  EXPECT_THAT(classes(pool.CreateDeck()), ElementsAre(KNIGHT, CUPID, TNT));

  pool.UpdateCardInfo(plus);
  // The whole point taken from the picked card is shared out among all cards of its class, itself
  // included. In a class of four it would lose 1 and get back 0.25, the others would gain 0.25
  // each, and the sum would stay the same.
  EXPECT_FLOAT_EQ(pool.Find(plus)->ratio, plus.ratio - 1 + share);
  EXPECT_FLOAT_EQ(pool.Find(other)->ratio, other.ratio + share);
  // Starts at 1 because one pick has been made above. Once the card's quantity is used up the
  // whole class drops out, TNT moves up and the goose fills the third place.
  for (int i = 1; i < plus.quantity; ++i) pool.UpdateCardInfo(plus);
  EXPECT_THAT(classes(pool.CreateDeck()), ElementsAre(KNIGHT, TNT, GOOSE));
  EXPECT_THAT(warnings, testing::Contains("Run out of CUPID cards!"));
}

TEST_F(MatchTest, AnOpponentFarBehindIsDealtBetterCardsWithEveryDeal) {
  const auto& cards = Config().RequireTroopConfig(KNIGHT).cardsOfTroopConfig;
  const CardConfig& upgrade = *std::ranges::find(cards, UPGRADE, &CardConfig::type);
  // The record asks for cupids alone, so its picks do not shift the weights within the knight's
  // class.
  BotRecord().Actions.assign(24, Pick(PLUS, CUPID));
  Start();
  Decide({kOpponentSide, kOpponentSide});
  RunToFight();
  // The third card round has four deals, three and one for the loss before it, and each adds one
  // increase. The second round had four as well, so being one loss behind does not count yet, or
  // the sum would hold eight.
  EXPECT_FLOAT_EQ(CardManager::Ins()->GetPool(kOpponentSide).Find(upgrade)->ratio,
                  upgrade.ratio + 4 * Config().cardRuleConfig.increaseRatio);
}

TEST_F(MatchTest, ARecordIsKeptByItsLengthAndFiledByItsPower) {
  // Each row holds an elo range, then the highest and the lowest deck power that belong to it.
  Config().eloConfig = {{{0, 99, 500, 100}, {100, 201, 9999, 501}}, true};
  const auto store = [this](int picks, int power) {
    Await(MatchOutcome::Record(true, {.Elo = 7, .DeckPower = power, .Actions = std::vector<Action>(picks)}, {}));
  };
  const int enough = Config().profilesConfig.minMatchActionLength;
  store(enough - 1, 300);
  // One record is an action too short, the other has a power below the lowest row, so neither is
  // kept.
  store(enough, 99);
  EXPECT_EQ(RecordsAt(7), 0);
  store(enough, 500);
  // Power 500 still fits the row of elo 7 and is filed there. Power 501 belongs to the next row,
  // so the record goes to the middle of that range: (100 + 201) / 2 = 150 in whole numbers.
  store(enough, 501);
  EXPECT_EQ(RecordsAt(7), 1);
  EXPECT_EQ(RecordsAt(150), 1);
}

TEST_F(MatchTest, TheNewAndTheLosingGetAHandicap) {
  Config().engagementRuleConfig = {{10, 20, 30}, 2, 0.25f, 0.5f, 1, 5};
  // Matches played, win streak, then the ratio expected for the user and for the opponent. The
  // fifth match ends the beginner's ratios. Two losses in a row take the first of 10, 20 and 30 as
  // a percentage, 0.1; seven run past the list and stay at its last entry, 0.3.
  const std::tuple<int, int, float, float> cases[] = {
      {4, 0, -0.5f, 0.25f}, {5, 3, 0, 0}, {5, -1, 0, 0}, {5, -2, 0, 0.1f}, {5, -7, 0, 0.3f}};
  for (const auto& [matches, streak, user, opponent] : cases) {
    UserProperty::SetMatchCounter(matches);
    Game().UserWinStreak = streak;
    EXPECT_FLOAT_EQ(Utils::GetEngagementRatio(kUserSide), user);
    EXPECT_FLOAT_EQ(Utils::GetEngagementRatio(kOpponentSide), opponent);
  }
}

TEST_F(MatchTest, ReturnClearsTheFieldOnlyWhenCheatsAreOn) {
  Start();
  RunToFight();
  // Without cheats first, while the field is still full; the other way round it would already be
  // empty when that case is checked.
  for (const bool cheats : {false, true}) {
    const auto profile = std::make_shared<ProfileConfig>();
    profile->cheatEnabled = cheats;
    GlobalConfig::SetSelectedProfile(profile);
    Input::PressKey("Return");
    Step(2);
    EXPECT_EQ(TroopsHolder::Ins()->GetTroops(kUserSide).empty(), cheats);
  }
}

}  // namespace
}  // namespace brontel
