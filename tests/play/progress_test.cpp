// The screens between matches: the collection, the trophy road and the ranking.

#include "core/text/composite_format.h"
#include "engine/controls/recycling_list.h"
#include "engine/draw/canvas_group.h"
#include "engine/text/localization.h"
#include "features/leaderboard/ui_leaderboard_record.h"
#include "game/model/collection/card_fragment.h"
#include "game/model/config/game_config.h"
#include "game/model/diamonds.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/ranking_manager.h"
#include "game/model/user_property.h"
#include "game/screens/collection/ui_troop_card.h"
#include "game/screens/collection/upgrade_offer.h"
#include "game/screens/trophy_road/ui_progress_bar_indicator.h"
#include "online/leaderboard/leaderboard.h"
#include "play/play_test.h"

namespace brontel {
namespace {

using enum TroopClass;
using testing::ElementsAre;

// Starts each test in the lobby without any card fragments, so expected amounts are sums of what
// the test adds. Tests change the model directly or through Earn(), and read the result from nodes
// by their path.
class ProgressTest : public play::PlayTest {
 protected:
  // Past the first match, so that no tutorial holds the finger.
  void SetUp() override {
    WaitForView("Main");
    UserProperty::SetMatchCounter(1);
    // There is no reset here: each amount is brought to zero by adding its negative.
    for (const auto& item : CardFragment::FindAll()) item->AddAmount(-static_cast<int>(item->Amount()));
    Relaunch();
  }

  void Relaunch() {
    Restart();
    WaitUntil("the lobby", [&] { return CanTap("PlayButton"); });
    Game().Wait(0.5);
  }

  // Gives each tap 0.7 s of game time to take effect before the next control is looked for. Where
  // the state right after a tap matters, use Tap() instead, which returns without that wait.
  void TapThrough(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      Tap(name);
      Game().Wait(0.7);
    }
  }

  // Without passing the milestones on the way.
  void SetTrophies(int trophies) {
    UserProperty::SetElo(trophies);
    // Set before OnUpdateElo(), so that the update already finds the milestone that fits the new
    // count. With the old counter, a jump from 20 to 210 would still have the first milestone
    // ahead of it.
    UserProperty::SetMilestoneCounter(GameConfig::Ins()->progressConfig.GetTrophyMilestoneConfigIndex(trophies));
    GameManager::Ins()->OnUpdateElo();
    GameManager::Ins()->SaveElo();
    Game().Wait(0.5);
  }

  void OwnAllTroops() {
    for (const TroopClass troop : EnumValues<TroopClass>()) CollectionManager::Ins()->TriggerUnlockTroop(troop);
  }

  // As the end of a match and its Continue button do.
  static void Earn(int trophies, int diamonds, int fragments) {
    // Collecting is off while the three pending amounts are filled in, so they are released
    // together by the last call. The lobby counts them in over time, so wait before reading
    // Wealth().
    const auto game = GameManager::Ins();
    game->SetUnitCollectable(false);
    game->SetBendingTrophies(trophies);
    game->SetBendingDiamonds(diamonds);
    game->SetBendingCardFragments(fragments);
    game->SetUnitCollectable(true);
  }

  // Trophies, diamonds and fragments.
  static std::vector<int> Wealth() {
    // Summed over all the fragment items, so the third number tells how many there are but not
    // which troop they belong to.
    int fragments = 0;
    for (const auto& item : CardFragment::FindAll()) fragments += static_cast<int>(item->Amount());
    return {GameManager::Ins()->UserElo(), static_cast<int>(Diamonds().Value()), fragments};
  }

  // The node has to exist under the root, as the result is dereferenced directly. It may be
  // inactive, which is how tests look at parts that should be hidden.
  static Node& At(const std::string& path, const std::string& root = "Lobby") {
    return *FindNode(root)->FindDescendant(path);
  }
  static Node& InPopup(const std::string& path) { return At(path, "MasterCanvas"); }
  static std::string TextOf(const Node& node) { return node.Get<Label>()->Text(); }
  // An icon can be hidden through its node or by switching off its Image alone, so both have to be
  // on.
  static bool Shows(const Node& node) { return node.IsActiveInScene() && node.Get<Image>()->IsEnabled(); }

  static std::vector<int> RanksIn(const Node& list) {
    std::vector<int> ranks;
    for (const auto& row : list.Get<RecyclingList>()->VisibleRows()) {
      // A row faded to zero still takes its place in the list, but the player does not see it, so
      // its rank is left out.
      if (row.node->Get<CanvasGroup>()->alpha > 0)
        ranks.push_back(row.node->Get<UILeaderboardRecord>()->GetLeaderboardScore()->Rank());
    }
    return ranks;
  }
};

// The price has two parts, and the upgrade must stay closed while one fragment is short even
// though the diamonds are there. The popup stays open when that fragment arrives, so the arrow and
// the button have to follow the model without being opened again.
TEST_F(ProgressTest, AnUpgradeIsOfferedAtExactlyItsPriceAndPaidOnce) {
  const auto price = *GameConfig::Ins()->GetTroopUpgradeCost(1);
  Diamonds().AddValue(price.Diamonds);
  GetTroopCardFragment(CUPID)->AddAmount(price.Fragments - 1);
  TapThrough({"TabCollection", "TroopCupid"});
  // Cupid is in the starting deck, so neither the card's options nor the popup offers to equip it.
  EXPECT_FALSE(CanTap("OptionEquipButton"));
  TapThrough({"OptionUpgradeButton"});
  EXPECT_FALSE(CanTap("UpgradeButton"));
  EXPECT_FALSE(CanTap("EquipButton"));
  EXPECT_FALSE(Shows(At("TroopCupid/Arrow")));

  GetTroopCardFragment(CUPID)->AddAmount(1);
  EXPECT_TRUE(Shows(At("TroopCupid/Arrow")));
  // The surplus comes on top of the exact price, so it is precisely what must be left after one
  // payment.
  Diamonds().AddValue(5000);
  GetTroopCardFragment(CUPID)->AddAmount(100);
  Tap("UpgradeButton");
  // Read right after the tap, with no game time in between: a button that stayed open here could
  // be paid for a second time.
  EXPECT_FALSE(CanTap("UpgradeButton"));
  WaitForView("UpgradeTroopSuccessful");
  EXPECT_THAT(Wealth(), ElementsAre(0, 5000, 100));
  EXPECT_EQ(TextOf(InPopup("Card/Tile/Level/Caption")), "LEVEL 2");
  TapThrough({"UpgradeTroopSuccessful/Frame/CloseButton"});
  EXPECT_TRUE(ShowsText("Lvl 2") && ShowsText("5,000/"));
  // Leaving for another tab without touching the popup has to close it as well.
  GameManager::Ins()->NavigateTo(GameManager::State::BATTLE);
  Game().Wait(0.5);
  EXPECT_FALSE(ShowsView("UpgradeTroop"));

  // The level is read again after a restart, which shows that the upgrade was saved and not just
  // displayed.
  Relaunch();
  TapThrough({"TabCollection"});
  EXPECT_EQ(TextOf(At("TroopCupid/Tile/Level/Caption")), "LEVEL 2");
}

TEST_F(ProgressTest, TheHighestLevelShowsTheLastPriceAndCannotBeRaised) {
  Diamonds().AddValue(100000);
  GetTroopCardFragment(KNIGHT)->AddAmount(1000);
  const int highest = GameConfig::Ins()->GetLevelMax();
  // Each call raises the troop from the given level to the next, so the loop stops one short. If
  // the highest level were 10, it would pay for levels 1 to 9.
  for (int level = 1; level < highest; ++level)
    CollectionManager::Ins()->UpgradeTroop(GameConfig::Ins()->RequireTroopConfig(KNIGHT), level);
  TapThrough({"TabCollection", "Deck0"});
  EXPECT_FALSE(CanTap("UpgradeButton"));
  EXPECT_FALSE(Shows(At("Deck0/Arrow")));
  EXPECT_FALSE(InPopup("Levels/Next").IsActive());
  // The highest level has no price of its own, so the popup keeps the price of the step that led
  // to it. For a highest level of 10 that is the price at 9.
  const std::int64_t lastPrice = GameConfig::Ins()->GetTroopUpgradeCost(highest - 1)->Diamonds;
  EXPECT_TRUE(ShowsText("/" + ToText(lastPrice, "N0")));
  ExpectNoOverflow();
}

// Each level is rounded before the next one is worked out: 100, 105, 110.25 to 110, then 110 times
// 1.05f. In single precision that is just below 115.5 and gives 115, while double precision would
// give 116, as would rounding just once at the end (115.76). The last step is 120.75, so 121, and
// the gain shown at level 4 is 121 - 115 = 6.
TEST(ShownStatTest, RoundsAtEveryLevelInSinglePrecision) {
  std::vector<int> health;
  for (int level = 1; level <= 5; ++level) health.push_back(ShownStat::At(level, 100, 1.05f).value);
  EXPECT_THAT(health, ElementsAre(100, 105, 110, 115, 121));
  EXPECT_EQ(ShownStat::At(4, 100, 1.05f).gain, 6);
}

TEST_F(ProgressTest, ATroopFromTheRoadIsUnlockedAndSwappedIntoTheDeck) {
  // At 80 trophies the snail is still locked and its card has no upgrade option. The 30 earned
  // below lead to 110, past its step on the road.
  SetTrophies(80);
  TapThrough({"TabCollection", "TroopSnail"});
  EXPECT_FALSE(CanTap("OptionUpgradeButton"));
  TapThrough({"TabBattle"});
  Earn(30, 0, 0);
  WaitForView("UnlockNewTroop");
  TapThrough({"CloseButton"});
  WaitUntil("the unlock", [] { return CollectionManager::Ins()->IsOwnTroop(SNAIL); });

  // In equip mode a tap on a deck card swaps that place. Deck1 held Cupid, so the snail takes the
  // second position and the tick moves from Cupid's card to the snail's.
  TapThrough({"TroopSnail", "OptionEquipButton", "Deck1"});
  EXPECT_THAT(CollectionManager::Ins()->GetCurrentDeck(), ElementsAre(KNIGHT, SNAIL, TNT, GOOSE));
  EXPECT_EQ(At("Deck1").Get<UITroopCard>()->GetTroopClass(), SNAIL);
  EXPECT_TRUE(Shows(At("TroopSnail/Tick")));
  EXPECT_FALSE(Shows(At("TroopCupid/Tick")));
  // Outside equip mode the same tap on a deck card opens the upgrade popup, so it must not appear
  // after a swap.
  EXPECT_FALSE(ShowsView("UpgradeTroop"));
  EXPECT_FALSE(ShowsView("UnlockNewTroop"));

  // The popup's own Equip button leads to the same mode.
  TapThrough({"TroopCupid", "OptionUpgradeButton", "EquipButton"});
  WaitUntil("equip mode", [&] { return CanTap("CloseEquipButton"); });
  TapThrough({"Deck3"});
  Relaunch();
  // Cupid went to the last place, where the goose was. The order is compared after a relaunch, so
  // both swaps have to be in the save.
  EXPECT_THAT(CollectionManager::Ins()->GetCurrentDeck(), ElementsAre(KNIGHT, SNAIL, TNT, CUPID));
}

TEST_F(ProgressTest, ALeaguesTrophiesAreGrouped) {
  OwnAllTroops();
  SetTrophies(1100);
  // The ranking can open with popups on top, such as the one for a climb, so they are closed until
  // no close button is left.
  TapThrough({"TabRanking"});
  while (CanTap("CloseButton")) TapThrough({"CloseButton"});
  TapThrough({"LeagueTab"});
  EXPECT_TRUE(ShowsText("1,050 to 1,399 trophies"));
}

// A grey Equip says why: the troop is in the deck already.
TEST_F(ProgressTest, TheUpgradePopupSaysWhyATroopCannotBeEquipped) {
  OwnAllTroops();
  TapThrough({"TabCollection"});
  // The snail stands between two troops of the deck, so the caption has to change in both
  // directions while the popup is shown again without being closed.
  for (const auto& [troop, caption] : {std::pair{KNIGHT, "In your deck"}, {SNAIL, "Equip"}, {TNT, "In your deck"}}) {
    CollectionManager::Ins()->TriggerShowUpgradeTroop(GameConfig::Ins()->RequireTroopConfig(troop), 1);
    Game().Wait(0.5);
    EXPECT_EQ(TextOf(InPopup("EquipButton/Face/Caption")), caption);
  }
}

TEST_F(ProgressTest, LeavingTheCollectionEndsEquipModeAndOptionsScrollIntoView) {
  OwnAllTroops();
  const auto deck = CollectionManager::Ins()->GetCurrentDeck();
  TapThrough({"TabCollection", "TroopMole"});
  // The options must scroll up far enough that their lower edge clears the navigation bar, or the
  // bar would cover the button tapped next.
  EXPECT_GT(At("OptionEquipButton").WorldRect().min.y, GameManager::Ins()->GetNavBarUpperLimit());
  // Equip mode is entered and then left by switching tabs. If it were still on, the tap on Deck0
  // would swap the mole in; instead it has to open the upgrade popup.
  TapThrough({"OptionEquipButton", "TabBattle", "TabCollection", "Deck0"});
  EXPECT_TRUE(ShowsView("UpgradeTroop"));
  TapThrough({"CloseButton", "TroopMole", "OptionUpgradeButton"});
  Tap("EquipButton");
  // The same for equip mode entered from the popup, this time with another tab on the way back.
  // The unchanged deck shows that nothing was swapped.
  TapThrough({"TabBattle", "TabShield", "TabCollection", "Deck0"});
  EXPECT_EQ(CollectionManager::Ins()->GetCurrentDeck(), deck);
}

TEST_F(ProgressTest, RewardsArriveOnceHoweverTheTabsAreSwitched) {
  SetTrophies(20);
  Earn(30, 1240, 8);
  // Switching tabs and releasing the rewards again while they are still being counted must neither
  // repeat nor drop any of them.
  for (int round = 0; round < 3; ++round) {
    TapThrough({"TabCollection", "TabBattle"});
    // As a purchase does.
    GameManager::Ins()->SetUnitCollectable(true);
  }
  Game().Wait(5);
  EXPECT_THAT(Wealth(), ElementsAre(50, 1240, 8));
  EXPECT_EQ(TextOf(At("Header/Diamonds/Amount")), "1,240");
  EXPECT_EQ(TextOf(At("Bar/Counter/Amount")), "50");
  // The first milestone is at 200 trophies, so 20 + 30 = 50 fills a quarter of the track.
  EXPECT_FLOAT_EQ(At("Track/Fill").Get<Image>()->FillAmount(), 0.25f);

  // A lost match takes trophies away but still pays: 50 - 7 = 43, 1240 + 25 = 1265 and 8 + 5 = 13.
  // The relaunch shows that these totals were saved.
  Earn(-7, 25, 5);
  Game().Wait(5);
  Relaunch();
  EXPECT_THAT(Wealth(), ElementsAre(43, 1265, 13));
}

TEST_F(ProgressTest, AMarkThatWasSpareComesBackWhole) {
  // Gives the first milestone a second mark, at 150. This has to happen before SetTrophies(),
  // which brings the marks up to date with the config.
  auto& marks = GameConfig::Ins()->progressConfig.TrophyMilestones[0].SubMilestones;
  marks.push_back(marks.at(0));
  marks[1].Trophy = 150;
  SetTrophies(20);
  // The reference is kept while the trophies change, since the test is about this same node being
  // switched off as a spare and used again.
  const Node& second = At("Track/Marks").GetAllInChildren<UIProgressBarIndicator>().at(1)->GetNode();
  OwnAllTroops();
  SetTrophies(210);
  EXPECT_FALSE(second.IsActive());
  SetTrophies(190);
  EXPECT_TRUE(Shows(second));
  EXPECT_TRUE(second.FindChild("Trophies")->IsActiveInScene());
  // 150 of the 200 trophies on this track is 0.75 of its width.
  EXPECT_FLOAT_EQ(second.AnchoredPosition().x, 0.75f * At("Track/Marks").Size().x);
}

class MilestoneTest : public ProgressTest, public testing::WithParamInterface<double> {};

// 190 + 30 = 220 passes the milestone at 200. The parameter is the game time that passes before
// the claim, and the result must be the same for both values.
TEST_P(MilestoneTest, ItsRewardWaitsForTheClaimAndArrivesOnce) {
  OwnAllTroops();
  SetTrophies(190);
  const auto reward = GameConfig::Ins()->progressConfig.TrophyMilestones[0].CompleteMilestoneReward;
  Earn(30, 40, 8);
  EXPECT_FALSE(CanTap("PlayButton"));
  TapThrough({"TabCollection"});
  WaitForView("CompleteMilestone");
  Game().Key("Escape");
  Game().Wait(GetParam());
  // Just the 40 from the match are there: neither Escape nor the waiting may hand out the
  // milestone's reward or close its popup.
  EXPECT_EQ(Diamonds().Value(), 40);
  TapThrough({"ClaimButton", "TabBattle", "TabCollection", "TabBattle"});
  Game().Wait(6);
  // The reward is added exactly once, although the tabs are switched right after the claim while
  // it is still arriving.
  EXPECT_THAT(Wealth(), ElementsAre(220, 40 + reward.Diamonds, 8 + reward.CardFragments));
  EXPECT_EQ(TextOf(At("Goal/Amount")), "450");
  EXPECT_TRUE(CanTap("PlayButton"));
}

// Claimed while the trophies are still being counted, and after everything has settled.
INSTANTIATE_TEST_SUITE_P(SecondsBeforeTheClaim, MilestoneTest, testing::Values(0.3, 5));

TEST_F(ProgressTest, TheRankingPagesDownToTheOwnRowAndUnpinsTheCard) {
  const Sprite icon = GameConfig::Ins()->GetIconSprite(3);
  UserProperty::SetIcon(icon);
  TapThrough({"TabRanking"});
  const Node& list = At("TopList");
  const int ownRank = RankingManager::Ins()->CurrentRank;
  // The own row has to lie beyond the first two pages, or the flicks below would not prove that
  // further pages are loaded.
  ASSERT_GT(ownRank, 2 * Leaderboard::kMaxRow);
  EXPECT_EQ(list.Get<RecyclingList>()->ItemCount(), Leaderboard::kMaxRow);
  EXPECT_EQ(TextOf(At("Podium/First/Name")), TextOf(*list.FindDescendant("Name")));
  EXPECT_EQ(TextOf(At("Pinned/Card/Rank")), std::to_string(ownRank));
  // The pinned card rests at 0 while the own row is out of view, and moves down by more than 100
  // once that row is on the screen.
  EXPECT_EQ(At("Pinned").AnchoredPosition().y, 0);

  // Stops as soon as the last visible rank reaches the own one. The limit of 30 flicks keeps a
  // list that no longer moves from looping forever.
  for (int flick = 0; flick < 30 && RanksIn(list).back() < ownRank; ++flick) {
    Game().Drag({540, 1400}, {540, 700}, 0.15);
    Game().Wait(0.3);
    // Rows are reused while scrolling, so each one must show the rank of its current index: index
    // 0 is rank 1.
    for (const auto& row : list.Get<RecyclingList>()->VisibleRows())
      ASSERT_EQ(TextOf(*row.node->FindChild("Rank")), std::to_string(row.index + 1));
  }
  Game().Wait(2);
  EXPECT_THAT(RanksIn(list), testing::Contains(ownRank));
  EXPECT_LT(At("Pinned").AnchoredPosition().y, -100);

  TapThrough({"LeagueTab"});
  EXPECT_EQ(TextOf(At("League/Own/Card/Rank")), std::to_string(ownRank));
  EXPECT_EQ(At("League/Own/Card/Avatar/Picture").Get<Image>()->sprite, icon);
  EXPECT_FALSE(RanksIn(At("LeagueList")).empty());
  TapThrough({"RivalsTab"});
  // The rivals include the player one rank ahead.
  EXPECT_TRUE(ShowsText(std::to_string(ownRank - 1)));
}

TEST_F(ProgressTest, BadMetadataOfOtherPlayersShowsTheFirstIcon) {
  int player = 0;
  // Text that is not JSON, a number below the range, and a value of the wrong type. All three
  // players get the same high score, so it does not matter who stands where on the podium.
  for (const char* metadata : {"{oops", R"({"IconId":-7})", R"({"IconId":"x"})"}) {
    LeaderboardRestAPI::ReportScoreAsync(fmt::format("u{}", ++player), "Trophies", 9000, metadata, true);
  }
  TapThrough({"TabRanking"});
  for (const std::string place : {"First", "Second", "Third"}) {
    EXPECT_EQ(TextOf(At(place + "/Trophies/Amount")), "9000");
    EXPECT_EQ(At(place + "/Player").Get<Image>()->sprite, GameConfig::Ins()->GetIconSprite(0));
  }
}

TEST_F(ProgressTest, ARankingThatFailedSaysSoAndCanBeRetried) {
  Game().SetNetwork(false);
  // With the cache emptied and the network off, the ranking has nothing to show and must report
  // the failure.
  Leaderboard::RemoveAllCached("Trophies");
  // Tap() returns at once, so the spinner can be seen before the request fails.
  Tap("TabRanking");
  EXPECT_TRUE(At("Top/Notices/Spinner").IsActiveInScene());
  WaitUntil("the failure", [&] { return CanTap("RetryButton"); });
  TapThrough({"LeagueTab"});
  WaitUntil("the league's failure", [&] { return CanTap("RetryButton"); });
  EXPECT_FALSE(At("League/Own").IsActive());
  TapThrough({"TopTab"});
  Game().SetNetwork(true);
  // One retry, made on the first tab, has to be enough for the league as well.
  TapThrough({"RetryButton"});
  EXPECT_FALSE(CanTap("RetryButton"));
  EXPECT_EQ(RanksIn(At("TopList")).at(0), 1);
  TapThrough({"LeagueTab"});
  EXPECT_TRUE(At("League/Own").IsActiveInScene());
  EXPECT_FALSE(RanksIn(At("LeagueList")).empty());
}

TEST_F(ProgressTest, ARankingOpenedDuringACountUpFollowsItAndStillPages) {
  const int before = RankingManager::Ins()->CurrentRank;
  // The ranking is opened while these 60 trophies are still being counted, so its rank has to
  // follow the change.
  Earn(60, 0, 0);
  TapThrough({"TabRanking"});
  WaitForView("RankUp");
  TapThrough({"CloseButton"});
  EXPECT_LT(RankingManager::Ins()->CurrentRank, before);
  EXPECT_EQ(TextOf(At("Pinned/Card/Rank")), std::to_string(RankingManager::Ins()->CurrentRank));
  const auto list = At("TopList").Get<RecyclingList>();
  // Jumping to the last row of the first page makes the list ask for the next one, so the item
  // count must grow beyond a single page.
  list->JumpTo(Leaderboard::kMaxRow - 1, {});
  Game().Wait(1);
  EXPECT_GT(list->ItemCount(), Leaderboard::kMaxRow);
}

TEST_F(ProgressTest, AClimbIsPlayedOnceFromTheRankLastSeen) {
  OwnAllTroops();
  // Past a few rows that are all in view, past many, and to the very top.
  for (const int trophies : {15, 700, 730, 9000}) {
    SCOPED_TRACE(trophies);
    // The rank last shown to the player, from which the climb has to start.
    const int seen = RankingManager::Ins()->CurrentRank;
    SetTrophies(trophies);
    // A load that the player does not see.
    RankingManager::Ins()->UpdateData();
    TapThrough({"TabRanking"});
    const int reached = RankingManager::Ins()->CurrentRank;
    ASSERT_LT(reached, seen);
    ASSERT_TRUE(ShowsView("RankUp"));
    const Node& own = InPopup("Floor/Own");
    EXPECT_EQ(TextOf(*own.FindChild("Rank")), std::to_string(seen));
    Game().Wait(4);
    EXPECT_EQ(TextOf(*own.FindChild("Rank")), std::to_string(reached));
    for (const auto& row : InPopup("Climb/List").GetAllInChildren<UILeaderboardRecord>()) {
      if (row->GetNode().Get<CanvasGroup>()->alpha == 0) continue;
      const float above = row->GetNode().WorldRect().Center().y - own.WorldRect().Center().y;
      // Rows are 120 units apart, and better ranks lie higher. If the own row has reached rank 10,
      // rank 8 must be 120 * (10 - 8) = 240 above it.
      EXPECT_NEAR(above, 120.0f * static_cast<float>(reached - row->GetLeaderboardScore()->Rank()), 1);
    }
    // The climb has been seen now, so opening the ranking again must not play it a second time.
    TapThrough({"CloseButton", "TabBattle", "TabRanking"});
    EXPECT_FALSE(ShowsView("RankUp"));
    TapThrough({"TabBattle"});
  }
}

class ProgressLanguageTest : public ProgressTest, public testing::WithParamInterface<const char*> {};

TEST_P(ProgressLanguageTest, EveryScreenFits) {
  Localization::SetCurrentLanguage(GetParam());
  // Takes the given taps, lets the screen settle and checks the visible labels. With an empty list
  // it checks the screen as it is.
  const auto look = [&](std::initializer_list<const char*> taps) {
    TapThrough(taps);
    Game().Wait(1);
    ExpectNoOverflow();
  };
  Diamonds().AddValue(12345);
  GetTroopCardFragment(SNAIL)->AddAmount(5);
  SetTrophies(90);
  // 90 + 30 = 120 unlocks the snail but stays below the first milestone. The 150 earned later lead
  // to 270 and open the milestone popup, so both popups are looked at one after the other.
  Earn(30, 0, 7);
  WaitForView("UnlockNewTroop");
  look({});
  TapThrough({"CloseButton"});
  Game().Wait(2);
  look({"TroopSnail"});
  look({"OptionEquipButton"});
  look({"CloseEquipButton", "TroopSnail", "OptionUpgradeButton"});
  look({"UpgradeButton"});
  TapThrough({"CloseButton", "CloseButton", "TabBattle"});
  Earn(150, 0, 0);
  WaitForView("CompleteMilestone");
  look({});
  look({"ClaimButton"});
  Game().Wait(3);
  look({"TabRanking"});
  look({"CloseButton"});
  look({"LeagueTab"});
  look({"RivalsTab"});

  OwnAllTroops();
  TapThrough({"TabCollection"});
  // Names and descriptions differ from troop to troop, so one popup that fits says nothing about
  // the others.
  for (const TroopClass troop : EnumValues<TroopClass>()) {
    CollectionManager::Ins()->TriggerShowUpgradeTroop(GameConfig::Ins()->RequireTroopConfig(troop), 9);
    Game().Wait(0.5);
    ExpectNoOverflow();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgressLanguageTest, testing::Values("en", "es", "de"));

}  // namespace
}  // namespace brontel
