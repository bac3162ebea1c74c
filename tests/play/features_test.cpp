/*
 * Plays the lobby's quests, pass, gifts, wheel, boxes and tracks by tapping controls and letting
 * game time pass, then checks balances, visible text and saved state. A test usually raises a stat
 * to unlock or finish something, visits a page, and claims there. The fixture's counter of grants
 * ties a tap to its payment: reward events raise it, and tests set it to zero or build on its last
 * value. Its handlers are attached on entering the lobby, so that step follows the kills and
 * restarts too. The last tests change the language and the region and check how panels and numbers
 * come out.
 */
#include "economy/gatcha/user_gatcha.h"
#include "economy/progress/user_arena.h"
#include "economy/progress/user_online_reward.h"
#include "economy/quests/user_quest.h"
#include "economy/wallet/user_currency.h"
#include "engine/text/localization.h"
#include "features/gatcha/ui_spin.h"
#include "features/quests/ui_quest.h"
#include "play/play_test.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/rewards/reward_consumer.h"
#include "support/finger.h"
#include "ui/countdown/ui_count_down_time.h"

namespace korvel {
namespace {

constexpr double kDay = 24 * 60 * 60;
// Long enough for a reward to have been shown and to have flown to its counter.
constexpr double kRewardSeconds = 2.2;

class FeaturesTest : public play::PlayTest {
 protected:
  void SetUp() override { EnterLobby(); }

  // Call it once for each start of the game: a second call in the same start would add the
  // handlers again and count each grant twice. What is granted before the play button can be
  // tapped goes uncounted, so tests of owed prizes compare balances instead.
  void EnterLobby() {
    WaitUntil("the lobby", [&] { return CanTap("PlayButton"); });
    RewardConsumer::onRewardConsumed->Add([this](ConsumedRewards&) { ++grants; });
    RewardConsumer::onChestOpened->Add([this](const ChestDetail&, ConsumedRewards&, const auto&) { ++grants; });
  }

  // One at a time, as play would: a track unlocks only the milestone last reached.
  static void Raise(std::string_view stat, int to) {
    while (UserData::Stat(stat).AsInt() < to) EXPECT_TRUE(UserData::AddStat(stat, 1));
  }

  // The pause after each tap gives a page time to open before the next control is looked for.
  // Nothing here checks which view came up; the caller does that.
  void Visit(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      Tap(control);
      Game().Wait(0.4);
    }
  }

  // Uses up the current start, so pointers into the old scene or user data must be fetched anew
  // afterwards. The assertion ends only this helper, not the test that calls it.
  void EnterBoxesEvent() {
    Restart(4 * kDay);
    EnterLobby();
    ASSERT_TRUE(UserGatcha::Ins().LuckyBoxes());
  }

  // The tap must make one grant, which changes the diamonds by that much.
  void ExpectClaim(const std::string& control, double diamonds) {
    // All claims fail on the same lines below, so the trace tells which control was meant.
    SCOPED_TRACE(control);
    const double before = Diamonds();
    // Drops what earlier steps counted. The counter stands at 1 after a good claim, and later
    // checks in the same test count on from there.
    grants = 0;
    Tap(control);
    EXPECT_TRUE(ShowsView("Reveal"));
    Game().Wait(kRewardSeconds);
    EXPECT_EQ(grants, 1);
    // Pass 0 for a reward that holds no diamonds, as the milestone that pays tickets does.
    EXPECT_EQ(Diamonds() - before, diamonds);
  }

  // Waits before each look, because a chest may open a moment after the last one closed. It ends
  // at the first look that finds no claim button, so with no chest at all it costs 0.6 seconds.
  void CloseChests() {
    while (Game().Wait(0.6), CanTap("ClaimChestButton")) Tap("ClaimChestButton");
  }

  static double Diamonds() { return UserCurrency::Get("Diamond")->Value(); }
  static double Tickets() { return UserCurrency::Get("Ticket")->Value(); }
  // The path starts below the pages' node and must exist, as the result is dereferenced at once.
  static Node& NodeAt(std::string_view path) { return *FindNode("Pages")->FindDescendant(path); }
  static std::string TextAt(std::string_view path) { return NodeAt(path).Get<Label>()->Text(); }
  static bool TabHasBadge() { return FindNode("Navbar")->FindDescendant("QuestsBadge")->IsActive(); }

  // Counts reward events, not the items in them: one chest with several rewards adds 1.
  int grants = 0;
};

TEST_F(FeaturesTest, AQuestAndAnAchievementAreEarnedByPlaying) {
  Visit({"TabShield", "CareerTab"});
  EXPECT_FALSE(CanTap("ClaimQuestButton"));
  // The quest's own button must lead to the match, so this part is played and not raised as a
  // stat.
  Tap("GoButton");
  PlayMatch();
  Tap("ContinueButton");
  WaitForView("Collection");
  Visit({"TabShield"});
  ExpectClaim("ClaimQuestButton", 30);
  // The next quest has taken the row, but one match of its three is not enough to claim it.
  EXPECT_FALSE(CanTap("ClaimQuestButton"));
  EXPECT_TRUE(ShowsText("Play 3 matches"));

  Visit({"AchievementsButton"});
  ExpectClaim("ClaimAchievementButton", 20);
  EXPECT_TRUE(ShowsText("Claimed"));
  EXPECT_FALSE(CanTap("ClaimAchievementButton"));
}

TEST_F(FeaturesTest, AGoalPassedSeveralTimesOverReadsAsDone) {
  // Reads every text on the screen again at each call, so one helper serves both pages.
  const auto bars = [&] {
    std::vector<std::string> texts;
    for (const ScreenText& label : Game().Screen().texts) texts.push_back(label.text);
    return texts;
  };
  Raise("MatchCounter", 4);
  Visit({"TabShield", "CareerTab"});
  using testing::AllOf, testing::Contains, testing::Not;
  // Four matches against a goal of one must read "1 / 1". The negative half is needed because
  // another row could show the capped text while this one does not.
  EXPECT_THAT(bars(), AllOf(Contains("1 / 1"), Not(Contains("4 / 1"))));
  Visit({"AchievementsButton"});
  // Only a passed goal is capped: the goal of 25 still shows the real count of 4.
  EXPECT_THAT(bars(), AllOf(Contains("1 / 1"), Contains("4 / 25"), Not(Contains("4 / 1"))));
}

TEST_F(FeaturesTest, TheQuestDrawerLeavesTheNameTheDiamondsAndTheWayBackInSight) {
  Raise("MatchCounter", 1);
  Visit({"TabShield", "AchievementsButton"});
  Tap("ClaimAchievementButton");
  const Node& drawer = *FindNode("QuestProgress");
  const Node& name = *FindNode("Header")->FindDescendant("ProfileButton/Name");
  const Rect diamond = FindNode("Header")->FindDescendant("Diamonds/Icon")->WorldRect();
  const Rect back = FindNode("Pages")->FindDescendant("Achievements/ClosePageButton")->WorldRect();
  // Without this flag the test would pass if the drawer never appeared, since each check below
  // would be skipped.
  bool shown = false;
  // 40 looks, 0.1 seconds apart, follow the drawer for 4 seconds, so its way in and out is checked
  // as well as its resting place.
  for (int frame = 0; frame < 40; ++frame) {
    Game().Wait(0.1);
    if (!drawer.IsActiveInScene()) continue;
    const Rect covered = drawer.WorldRect();
    // The drawer counts as seen once its right edge is past x = 0; an active drawer may still lie
    // wholly outside.
    shown = shown || covered.max.x > 0;
    EXPECT_TRUE(covered.Intersection(diamond).IsEmpty() && covered.Intersection(back).IsEmpty()) << frame;
    if (name.IsActiveInScene()) EXPECT_TRUE(covered.Intersection(name.WorldRect()).IsEmpty()) << frame;
  }
  EXPECT_TRUE(shown);
}

TEST_F(FeaturesTest, DailyQuestsSortThemselvesAndFillThePointBarAndThePass) {
  Raise("MatchCounter", 3);
  CoreHandler::DoAction(ActionDefinition::OpenChestAction(1201), 1);
  Visit({"TabShield"});
  const Node& rows = NodeAt("Daily/List/Content");
  // Looks the row up at each call, so after a claim it gives the quest that now stands at that
  // place.
  const auto questAt = [&](int place) { return rows.Child(place).Get<UIQuest>()->GetQuest(); };
  EXPECT_TRUE(questAt(0)->CanClaim() && questAt(1)->CanClaim() && !questAt(2)->CanClaim());

  const double before = Diamonds();
  for (int claim = 0; claim < 2; ++claim) {
    // Checked with no claim and with one: only the second claim brings enough points for the first
    // chest of the bar.
    EXPECT_FALSE(CanTap("ClaimPointsButton"));
    Tap("ClaimQuestButton");
    Game().Wait(3);
    EXPECT_EQ(TextAt("PassButton/Face/Bar/Caption"), fmt::format("{} / 30", UserArena::Ins().EXP()));
  }
  // Both quests together. The 15 diamonds of the point bar are claimed later and are not part of
  // this sum.
  EXPECT_EQ(Diamonds() - before, 25);
  EXPECT_EQ(UserArena::Ins().EXP(), 25);
  // Claimed quests have sunk below the open one, which moved up past neither of them: place 2 is
  // open, 3 and 4 are done.
  EXPECT_TRUE(!questAt(2)->Claimed() && questAt(3)->Claimed() && questAt(4)->Claimed());

  EXPECT_TRUE(ShowsText("40/100"));
  ExpectClaim("ClaimPointsButton", 15);
  EXPECT_FALSE(CanTap("ClaimPointsButton"));
}

TEST_F(FeaturesTest, ARowThatIsGivenAnotherQuestLeadsToIt) {
  Visit({"TabShield"});
  UIQuest& row = *NodeAt("Daily/List/Content").Child(0).Get<UIQuest>();
  // The row must start with a quest of the other kind, or the tap below would not show that the
  // new data replaced the old.
  ASSERT_FALSE(row.GetQuest()->Detail()->isNavigation);
  row.SetData(UserQuest::Ins().Find(2104));
  // Taps this row's own node, whatever other rows have a button of the same name.
  support::Tap(row.navigationButton->GetNode());
  WaitForView("Collection");
}

TEST_F(FeaturesTest, EveryDailyQuestLeadsWhereItIsDoneAndTheLockedDrawSaysWhatOpensIt) {
  Visit({"TabShield"});
  const Node& rows = NodeAt("Daily/List/Content");
  Ref<UIQuest> tickets;
  for (int place = 0; place < rows.ChildCount(); ++place) {
    const Ref<UIQuest> row = rows.Child(place).Get<UIQuest>();
    const std::string name = row->nameText->Text();
    // A claimable quest is left out, as it offers its claim and need not lead anywhere.
    if (!row->GetQuest()->CanClaim()) EXPECT_TRUE(row->navigationButton->GetNode().IsActiveInScene()) << name;
    if (name.find("ticket") != std::string::npos) tickets = row;
  }
  // Must stop the test here, because the row is dereferenced below. The search by name relies on
  // the English text.
  ASSERT_TRUE(tickets);
  support::Tap(tickets->navigationButton->GetNode());
  Game().Wait(0.3);
  EXPECT_TRUE(ShowsView("DrawLocked") && ShowsText("Play 2 matches"));
  EXPECT_FALSE(ShowsView("Wheel"));

  // Two matches are what the locked view asked for, so the same button must now lead to the wheel.
  Raise("MatchCounter", 2);
  Game().Wait(3);
  support::Tap(tickets->navigationButton->GetNode());
  WaitForView("Wheel");
}

TEST_F(FeaturesTest, TheTabsBadgeShowsWhileSomethingWaits) {
  Visit({"TabShield"});
  EXPECT_TRUE(TabHasBadge());
  ExpectClaim("ClaimQuestButton", 10);
  EXPECT_FALSE(TabHasBadge());
  // Neither door is open at a fresh start, so they cannot be what lights the badge.
  EXPECT_FALSE(CanTap("PassButton") || CanTap("DrawButton"));
  // Sixty seconds are also what makes the first gift claimable in the gifts test.
  Game().Away(60);
  Game().Wait(0.5);
  EXPECT_TRUE(TabHasBadge());
}

TEST_F(FeaturesTest, ThePassPaysItsFreeItsPremiumAndItsFinalRewards) {
  Raise("MatchCounter", 3);
  Visit({"TabShield", "PassButton"});
  EXPECT_TRUE(UserData::AddStat("PassExp", 35));
  // The first level takes 30 points: 35 - 30 leaves 5 of the next 40, and 40 - 5 = 35 are still to
  // earn.
  EXPECT_TRUE(ShowsText("5 / 40") && ShowsText("Earn 35 more"));
  ExpectClaim("ClaimFreeButton", 30);
  EXPECT_FALSE(CanTap("ClaimFreeButton") || CanTap("ClaimPremiumButton"));

  Visit({"BuyPremiumButton", "CheckoutBuyButton"});
  WaitForView("IAPNotificationPopup");
  Game().Wait(0.5);
  Game().Key("Escape");
  ExpectClaim("ClaimPremiumButton", 120);
  EXPECT_FALSE(CanTap("ClaimPremiumButton") || CanTap("BuyPremiumButton"));

  // The button's bar runs through every level and on into the final one, which the catalogue keeps apart.
  Visit({"ClosePageButton"});
  Game().Wait(3);
  // 35 + 2120 = 2155 points in all. A last bar of 195 puts 1960 of them in the levels before it,
  // and shows that this bar is not capped at its goal of 150.
  EXPECT_TRUE(UserData::AddStat("PassExp", 2120));
  WaitUntil("the last bar", [&] { return TextAt("PassButton/Face/Bar/Caption") == "195 / 150"; });
  Visit({"PassButton"});
  grants = 0;
  Tap("ClaimFinalButton");
  WaitForView("ChestOpened");
  CloseChests();
  EXPECT_EQ(grants, 1);
  EXPECT_FALSE(CanTap("ClaimFinalButton"));
}

TEST_F(FeaturesTest, GiftsComeDueEvenWhileTheirButtonIsAway) {
  Visit({"TabShield", "NextGiftButton"});
  EXPECT_TRUE(ShowsView("Gifts"));
  EXPECT_FALSE(CanTap("ClaimGiftButton"));
  Game().Wait(60);
  Visit({"ClaimGiftButton"});
  EXPECT_EQ(grants, 1);
  EXPECT_FALSE(CanTap("ClaimGiftButton"));

  Visit({"ClosePageButton", "TabBattle"});
  // The time passes with another tab open and the game in the background, so the gift must come
  // due without its button running.
  Game().Away(200);
  // The day's first click on a due gift only opens the ladder.
  Visit({"TabShield", "NextGiftButton", "ClosePageButton"});
  EXPECT_EQ(grants, 1);
  Visit({"NextGiftButton"});
  // The same button now claims directly, since the ladder has been opened once.
  EXPECT_EQ(grants, 2);
  EXPECT_EQ(UserOnlineReward::Ins().CurrentReward()->Detail()->minutes, 5);
}

TEST_F(FeaturesTest, TheWheelStopsOnThePrizeThatItGrants) {
  Raise("MatchCounter", 2);
  Visit({"TabShield", "DrawButton"});
  struct Case {
    double draw;
    std::string prize;
    double diamonds;
    double tickets;
  };
  // The first spin of a day is free, and the second starts from a wheel that is already turned.
  for (const Case& spin : {Case{0, "150 diamonds", 150, 0}, Case{0.99, "10 diamonds", 10, -1}}) {
    const double diamonds = Diamonds();
    const double tickets = Tickets();
    // The script is set at the click itself, so no earlier draw can use up its numbers. The
    // handler stays on the button for the next spin, where the flag keeps it from scripting the
    // old draw again.
    FindInScene<UISpin>()->spinButton->onEarlyClick.Add([draw = spin.draw, once = true]() mutable {
      if (std::exchange(once, false)) Chance().Script({draw, 1});
    });
    grants = 0;
    Tap("SpinButton");
    // Read right after the tap: the price is taken before the wheel stops.
    EXPECT_EQ(Tickets() - tickets, spin.tickets);
    WaitUntil("the prize", [&] { return grants == 1; });
    EXPECT_EQ(Diamonds() - diamonds, spin.diamonds);
    const auto height = [](const Ref<UISpinItem>& segment) { return segment->reward->GetNode().Position().y; };
    // The winning segment is the one whose reward has the greatest y once the wheel rests.
    // Comparing its name ties the picture to the prize that was paid.
    EXPECT_EQ(std::ranges::max(FindAllInScene<UISpinItem>(), {}, height)->Config()->name, spin.prize);
  }

  Visit({"AdvertSpinButton", "AdvertClaimButton"});
  // The second spin left the counter at 1, so the advert's prize makes it 2.
  WaitUntil("the advert's prize", [&] { return grants == 2; });
  CloseChests();
  EXPECT_TRUE(ShowsText("2/3") && ShowsText("Next in:"));
  EXPECT_FALSE(CanTap("AdvertSpinButton"));
}

TEST_F(FeaturesTest, AMultiSpinKeepsEveryButtonOffUntilItsLastPrize) {
  Raise("MatchCounter", 2);
  // Without this the first spin of the day would be free, and the sum of tickets below would not
  // hold.
  UserGatcha::Ins().Spin()->SetFreeSpin(false);
  UserCurrency::Get("Ticket")->AddValue(7);
  Visit({"TabShield", "DrawButton"});
  Tap("MultiSpinButton");
  // Five spins cost 4 tickets: the 3 at the start and the 7 added leave 10 - 4 = 6.
  EXPECT_EQ(Tickets(), 6);
  // The condition runs at every poll, so the buttons are checked through the whole series: off
  // below five grants, on at the fifth.
  WaitUntil("five prizes", [&] {
    for (const char* button : {"Buttons/SpinButton", "MultiSpinButton", "AdvertSpinButton"})
      EXPECT_EQ(NodeAt(button).IsActive(), grants == 5) << button;
    return grants == 5;
  });
  CloseChests();
  Tap("ClaimSpinPointsButton");
  CloseChests();
  // Five prizes and the reward for the points that they brought.
  EXPECT_EQ(grants, 6);
  EXPECT_FALSE(CanTap("ClaimSpinPointsButton"));
}

TEST_F(FeaturesTest, ALuckyBoxOpensOnlyWhenItCanBePaid) {
  Raise("MatchCounter", 2);
  EnterBoxesEvent();
  Visit({"TabShield", "DrawButton", "BoxButton"});
  CloseChests();
  const auto boxes = UserGatcha::Ins().LuckyBoxes();
  ASSERT_EQ(boxes->OpenedBoxIds().size(), 1u);
  const auto prize = FirstWithId(boxes->Detail()->boxes, boxes->OpenedBoxIds().front());
  EXPECT_EQ(grants, 1);
  // The draw is not scripted, so the prize varies. Tickets are compared only when the prize is
  // neither a big reward nor tickets itself, which would change the balance.
  if (!prize->isBigReward && prize->name != "3 tickets") EXPECT_EQ(Tickets(), 1);

  UserCurrency::Get("Ticket")->SetValue(1);
  Visit({"BoxButton"});
  // One ticket does not pay for a box, so the tap must open nothing and take nothing.
  EXPECT_EQ(boxes->OpenedBoxIds().size(), 1u);
  EXPECT_EQ(Tickets(), 1);
}

// What a draw used up must be saved with its prize, or a crash would hand it out again.
TEST_F(FeaturesTest, AKillAfterADrawNeitherReturnsTheDrawNorTakesThePrize) {
  Raise("MatchCounter", 2);
  Visit({"TabShield", "DrawButton"});
  // The draw to be used up is the free one, so it has to be there first.
  ASSERT_TRUE(UserGatcha::Ins().Spin()->FreeSpin());
  Tap("SpinButton");
  WaitUntil("the prize", [&] { return grants == 1; });
  const double diamonds = Diamonds();
  Kill();
  EnterLobby();
  const auto spin = UserGatcha::Ins().Spin();
  ASSERT_TRUE(spin);
  EXPECT_FALSE(spin->FreeSpin());
  EXPECT_EQ(Diamonds(), diamonds);

  EnterBoxesEvent();
  Visit({"TabShield", "DrawButton", "BoxButton"});
  CloseChests();
  // A copy, to be compared with what the next start loads. The size check after it keeps two empty
  // lists from passing as equal.
  const std::vector<int> opened = UserGatcha::Ins().LuckyBoxes()->OpenedBoxIds();
  ASSERT_EQ(opened.size(), 1u);
  Kill();
  EnterLobby();
  const auto boxes = UserGatcha::Ins().LuckyBoxes();
  ASSERT_TRUE(boxes);
  EXPECT_EQ(boxes->OpenedBoxIds(), opened);
}

// A turn's prize is paid for before the wheel turns, so a crash during the turn must leave it owed: granted once at
// the next start, with its point.
TEST_F(FeaturesTest, AKillWhileTheWheelTurnsGrantsItsPrizesOnceAtTheNextStart) {
  Raise("MatchCounter", 2);
  UserGatcha::Ins().Spin()->SetFreeSpin(false);
  UserCurrency::Get("Ticket")->AddValue(7);
  Visit({"TabShield", "DrawButton"});
  struct Case {
    // The member gives the button to hook the script on, and the name gives the control to tap.
    Ref<Button> UISpin::* button;
    const char* control;
    int grantedBeforeTheKill;
    double price;
    int prizes;
  };
  for (const Case& series :
       {Case{&UISpin::spinButton, "SpinButton", 0, 1, 1}, Case{&UISpin::multiSpinButton, "MultiSpinButton", 2, 4, 5}}) {
    SCOPED_TRACE(series.control);
    // Balances are read anew for each series, since the first one has already spent a ticket and
    // paid its prize.
    const double diamonds = Diamonds();
    const double tickets = Tickets();
    const int points = UserGatcha::Ins().Spin()->Point();
    // Every draw at the bottom of its range: the lightest segment, 150 diamonds, and the least padding.
    (FindInScene<UISpin>().Get()->*series.button)->onEarlyClick.Add([once = true]() mutable {
      if (std::exchange(once, false)) Chance().Script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    });
    grants = 0;
    Tap(series.control);
    // For the single spin this holds at once. The series of five is stopped after two prizes, with
    // three still owed.
    WaitUntil("the prizes before the kill", [&] { return grants == series.grantedBeforeTheKill; });
    Game().Wait(1);
    // A prize paid during the extra second would mean that the kill no longer falls within a turn,
    // and the test would prove nothing.
    ASSERT_EQ(grants, series.grantedBeforeTheKill) << "the turn ended before the kill";
    // The first start must pay what is owed, and the second must not pay it again.
    for (int start = 0; start < 2; ++start) {
      Kill();
      EnterLobby();
      EXPECT_EQ(Tickets(), tickets - series.price);
      // The whole series counts, paid before the kill or after: five prizes make 5 * 150 = 750
      // diamonds, not 750 plus the two already granted.
      EXPECT_EQ(Diamonds(), diamonds + 150 * series.prizes);
      EXPECT_EQ(UserGatcha::Ins().Spin()->Point(), points + series.prizes);
    }
    Visit({"TabShield", "DrawButton"});
  }
}

// A phone may end a paused game without a word, and the cloud's copy wins at the next start.
TEST_F(FeaturesTest, PlayTimeSurvivesAKillAfterAPause) {
  constexpr double kPlayed = 70;
  Game().Wait(kPlayed);
  Game().Away(1);
  Kill();
  EnterLobby();
  // A lower bound, as time outside the long wait may count too.
  EXPECT_GE(UserOnlineReward::Ins().OnlineDuration(), kPlayed);
}

TEST_F(FeaturesTest, TracksPayTheirMilestonesAndLeadBackToThePlayer) {
  Raise("MatchCounter", 2);
  Visit({"TabShield", "TracksButton"});
  EXPECT_TRUE(ShowsText("Rank 1"));
  const double tickets = Tickets();
  // This milestone pays 2 tickets and no diamonds.
  ExpectClaim("ClaimMilestoneButton", 0);
  EXPECT_EQ(Tickets() - tickets, 2);
  EXPECT_FALSE(CanTap("ClaimMilestoneButton") || CanTap("ClaimPremiumMilestoneButton") || CanTap("FocusButton"));
  // On a milestone's own value, the fill ends at its middle.
  const Node& marker = NodeAt("Veteran/Strip/Road/Fill/Marker");
  const auto markerIsAtMilestone = [&] {
    return std::abs(marker.Position().y - NodeAt("Veteran/Strip/List/Content").Child(1).Position().y) < 1;
  };
  EXPECT_TRUE(markerIsAtMilestone());

  for (int drag = 0; drag < 2; ++drag) Game().Drag({540, 1500}, {540, 850}, 0.3);
  Game().Wait(2);
  // Scrolled past the player's place, the visible road lies wholly beyond the progress, so nothing
  // of it is filled.
  EXPECT_EQ(NodeAt("Veteran/Strip/Road/Fill").Get<Image>()->FillAmount(), 0);
  Visit({"FocusButton"});
  Game().Wait(0.3);
  EXPECT_TRUE(marker.IsActive());
  EXPECT_FALSE(CanTap("FocusButton"));

  Raise("MilestoneCounter", 1);
  Visit({"ExplorerTab", "ClaimMilestoneButton"});
  EXPECT_TRUE(ShowsView("ChestOpened"));
  // The claim above left the counter at 1, and the chest adds one.
  EXPECT_EQ(grants, 2);
}

TEST_F(FeaturesTest, PromotionsAndTheMysteryBoxPayByThemselves) {
  Raise("MatchCounter", 9);
  Raise("MysteryKeys", 3);
  Visit({"TabShield", "TracksButton"});
  Game().Wait(1);
  EXPECT_TRUE(ShowsText("3/4") && ShowsText("9 / 10"));
  // One match and one key short of their goals, nothing may have been paid yet.
  EXPECT_EQ(grants, 0);

  const double before = Diamonds();
  Raise("MatchCounter", 10);
  Game().Wait(kRewardSeconds);
  EXPECT_TRUE(ShowsText("Rank 2") && ShowsText("10 / 30"));
  EXPECT_EQ(Diamonds() - before, 50);

  // From 3 keys to 5: the fourth fills the box and pays it, the fifth starts the next one at 1/4.
  Raise("MysteryKeys", 5);
  Game().Wait(kRewardSeconds);
  EXPECT_TRUE(ShowsText("1/4"));
  EXPECT_EQ(grants, 2);
}

TEST_F(FeaturesTest, EveryPanelFitsInEveryLanguage) {
  // Opens each panel once and then changes the language under it, so texts already on the screen
  // must follow. The last language stays set for the next control, which is found by its name and
  // not by its text.
  const auto look = [&](std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      Visit({control});
      for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(fmt::format("{} in {}", control, language));
        Localization::SetCurrentLanguage(language);
        Game().Wait(0.05);
        ExpectNoOverflow();
      }
    }
  };
  look({"TabShield"});
  // Raises enough to fill the panels with claims, milestones and pass levels, which show more text
  // than a fresh start.
  Raise("MatchCounter", 4);
  Raise("MilestoneCounter", 1);
  EXPECT_TRUE(UserData::AddStat("PassExp", 85));
  Game().Wait(5);
  look({"WeeklyTab", "CareerTab", "DailyTab", "ClaimQuestButton"});
  Game().Wait(3);
  for (const char* door : {"PassButton", "NextGiftButton", "DrawButton", "AchievementsButton"}) {
    look({door});
    Visit({"ClosePageButton"});
  }
  look({"TracksButton", "ExplorerTab", "ClaimMilestoneButton"});
  EnterBoxesEvent();
  Visit({"TabShield"});
  look({"DrawButton", "BoxButton"});
}

// Counts are grouped as the device's region groups them, whatever the language; durations are written in the language.
struct ShownNumbers {
  const char* language;
  const char* locale;
  const char* unlock;       // on the locked card of the troop that the road gives at 1225 trophies
  const char* achievement;  // the goal of holding 1000 trophies
  const char* days;         // 3 days, 2 hours and 5 seconds left
  const char* hours;        // 2 hours, 36 minutes and 5 seconds left
};

class NumbersTest : public FeaturesTest, public testing::WithParamInterface<ShownNumbers> {
 protected:
  // Set in the constructor because the fixture's SetUp already enters the lobby, which is too late
  // for a start option.
  NumbersTest() { options.locale = GetParam().locale; }
};

TEST_P(NumbersTest, CountsFollowTheRegionAndDurationsTheLanguage) {
  const ShownNumbers& row = GetParam();
  Localization::SetCurrentLanguage(row.language);
  Visit({"TabCollection"});
  EXPECT_EQ(FindNode("Lobby")->FindDescendant("TroopSlime/Tile/Lock/Trophies/Amount")->Get<Label>()->Text(),
            row.unlock);

  Visit({"TabShield"});
  auto& door = *FindNode("QuestHub")->GetInChildren<UICountDownTimeV2>();
  // 266405 seconds: from a day upwards the text gives days and hours and drops the rest. It is
  // read with no wait, so starting the countdown must write it at once.
  door.StartWithDuration(3 * kDay + 2 * 3600 + 5);
  EXPECT_EQ(door.timeText->Text(), row.days);
  // 9365 seconds: below a day it gives hours and minutes, and the 5 seconds are dropped.
  door.StartWithDuration(2 * 3600 + 36 * 60 + 5);
  EXPECT_EQ(door.timeText->Text(), row.hours);

  Visit({"AchievementsButton"});
  std::vector<std::string> goals;
  for (const auto& label : NodeAt("Achievements").GetAllInChildren<Label>()) goals.push_back(label->Text());
  EXPECT_THAT(goals, testing::Contains(row.achievement));
}

// The last row pairs German with the "C" locale, which defines no grouping of its own: commas are
// expected there, while words and durations stay German.
INSTANTIATE_TEST_SUITE_P(
    Languages, NumbersTest,
    testing::Values(ShownNumbers{"en", "en_US.UTF-8", "1,225", "Hold 1,000 trophies", "3d 2h", "2h 36m"},
                    ShownNumbers{"de", "de_DE.UTF-8", "1.225", "Besitze 1.000 Pokale", "3 T 2 Std.", "2:36 Std."},
                    ShownNumbers{"es", "es_ES.UTF-8", "1.225", "Ten 1.000 trofeos", "3 d 2 h", "2 h 36 min"},
                    ShownNumbers{"de", "C", "1,225", "Besitze 1,000 Pokale", "3 T 2 Std.", "2:36 Std."}));

}  // namespace
}  // namespace korvel
