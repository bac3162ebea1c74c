/*
 * Checks progress that grows with stats or time: the season pass, the online reward ladder,
 * milestone tracks, and the turns of wheels and lucky boxes. Tests author a catalogue, boot, raise
 * stats or let time pass, then claim and compare the diamond balance. Several start on device
 * storage, assign CloudWithDeviceDates and reboot, to show that device progress enters the
 * document and is read back from it. Authoring again before a reboot plays the part of changed
 * content.
 */
#include "economy/economy_test.h"
#include "economy/gatcha/user_gatcha.h"
#include "economy/progress/user_arena.h"
#include "economy/progress/user_online_reward.h"
#include "economy/progress/user_progress.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PassTest : public EconomyTest {
 protected:
  PassTest() {
    // A reward without an amount pays one diamond, so the premium reward of 10 stands out in the
    // balances. Level 2 has no premium reward on purpose.
    Author("ArenaAsset", R"(
requireStatId: 201
premiumStatId: 202
seasonDuration: 10
levels:
  - {level: 1, requireValue: 100, reward: &one {currencies: [{contentId: 101}]}, premiumReward: {currencies: [{contentId: 101, amount: 10}]}}
  - {level: 2, requireValue: 150, reward: *one}
finalLevel: {level: 3, requireValue: 50, reward: *one}
leagueStatId: 89268309
leagues: [{league: 4, statValue: 0, reward: *one}])");
  }
  static UserArena& Pass() { return UserArena::Ins(); }
};

TEST_F(PassTest, ExperienceClimbsLevelsAndThenRepeatsTheFinalReward) {
  Boot(Storage::Device);
  EXPECT_TRUE(UserData::SetStat(kPassExp, 220));
  // Lowering the stat takes no experience away. Of the 220 points, 100 complete level 1 and 120
  // remain towards the 150 of level 2.
  EXPECT_TRUE(UserData::SetStat(kPassExp, 0));
  EXPECT_EQ(Pass().Level(), 2);
  EXPECT_EQ(Pass().EXP(), 120);
  // Only completed levels pay, and each side of a level pays once: the second claim of level 1 and
  // the claim of the unfinished level 2 add nothing.
  for (const int level : {1, 1, 2}) Pass().ClaimReward(level, false);
  EXPECT_EQ(Balance(kDiamond), 1);

  // 120 plus 100 is 220: 150 complete level 2, 50 complete the final level once, and 20 are left
  // at level 4. That is one final reward, so the second claim pays nothing.
  EXPECT_TRUE(UserData::AddStat(kPassExp, 100));
  Pass().ClaimFinalReward();
  Pass().ClaimFinalReward();
  EXPECT_EQ(Pass().Level(), 4);
  EXPECT_EQ(Balance(kDiamond), 2);

  EXPECT_TRUE(UserData::SetStat(kPassPremium, 1));
  // Level 1 pays 10 on the premium side and level 2 has nothing there. With the free reward of
  // level 2 the balance goes from 2 to 13.
  for (const int level : {1, 2}) Pass().ClaimReward(level, true);
  Pass().ClaimReward(2, false);
  EXPECT_EQ(Balance(kDiamond), 13);
  EXPECT_FALSE(Pass().HaveRewardCanClaim()) << "premium lists no level that has no cell";

  // 25 days outlast the 10-day season. Level and premium belong to a season, so both start over.
  Reboot(25 * kDay);
  EXPECT_EQ(Pass().Season(), 2);
  EXPECT_EQ(Pass().Level(), 1);
  EXPECT_FALSE(Pass().PaidPremium());
}

TEST_F(PassTest, ExperienceWonBeforeThePassIsLoadedCounts) {
  Boot(Storage::Device);
  Reboot();
  // The experience is added before this test touches the pass in the launch. Device storage also
  // skips Bind, which is where Boot itself would reach it.
  EXPECT_TRUE(UserData::AddStat(kPassExp, 30));
  EXPECT_EQ(Pass().EXP(), 30);
}

TEST_F(PassTest, APaidPassFromBeforeTheDocumentSurvivesIt) {
  Boot(Storage::Device);
  EXPECT_TRUE(UserData::SetStat(kPassPremium, 1));
  EXPECT_TRUE(UserData::SetStat(kPassExp, 110));
  storage = Storage::CloudWithDeviceDates;
  Reboot();
  // The new device has no local records, so the premium state and the 10 points left after level 1
  // can come only from the document.
  SwitchDevice("tablet");
  Boot(storage);
  EXPECT_TRUE(Pass().PaidPremium() && Pass().CanClaimReward(1, true));
  EXPECT_EQ(Pass().EXP(), 10);
}

TEST_F(PassTest, AServerSeasonEndsWithALeagueReward) {
  Boot(Storage::Cloud);
  EXPECT_FALSE(Pass().CanClaimLeagueReward());
  // LastSeconds gives the time left in the season, and the extra hour puts the launch safely past
  // its end. League 4 asks for a stat value of 0, so a player without matches earns it.
  Reboot(Pass().LastSeconds() + kHour);
  EXPECT_EQ(Pass().LeagueReward(), 4);
  Pass().ClaimLeagueReward();
  Reboot();
  Pass().ClaimLeagueReward();
  EXPECT_EQ(Balance(kDiamond), 1);
}

TEST_F(EconomyTest, TheLadderCountsOnlyTimeInTheGameAndForgetsNoClaim) {
  const std::string second = "{id: 20, minutes: 9, rewards: [{id: 21}]}";
  const std::string first = "{id: 10, minutes: 5, rewards: [{id: 11, currencies: [{contentId: 101}]}]}";
  // The 9-minute reward is listed first, so the ladder must order by minutes and not by position.
  Author("OnlineRewardAsset", fmt::format("onlineRewards: [{}, {}]", second, first));
  Boot(Storage::Device);
  Wait(200);
  Reboot(kHour);
  UserOnlineReward::Ins().ClaimReward();
  EXPECT_EQ(Balance(kDiamond), 0);
  // 200 and 220 seconds of play pass the 300 that the first reward needs. The hour between the
  // launches does not count, or the earlier claim would have paid.
  Wait(220);
  UserOnlineReward::Ins().ClaimReward();
  EXPECT_EQ(Balance(kDiamond), 1);
  EXPECT_EQ(UserOnlineReward::Ins().OnlineDuration(), 0);

  storage = Storage::CloudWithDeviceDates;
  Reboot();
  Reboot();
  EXPECT_EQ(UserOnlineReward::Ins().CurrentReward()->id, 20);
  // The sole remaining reward is already claimed, so nothing is current. A day later the claims
  // are cleared and reward 10 is offered again.
  Author("OnlineRewardAsset", fmt::format("onlineRewards: [{}]", first));
  Reboot();
  EXPECT_FALSE(UserOnlineReward::Ins().CurrentReward());
  Reboot(kDay);
  EXPECT_EQ(UserOnlineReward::Ins().CurrentReward()->id, 10);
}

class TrackTest : public EconomyTest {
 protected:
  // Fields are spliced into an open YAML flow mapping, so they must be comma-separated entries
  // without the closing brace. They may use *pay, which is anchored ahead of them.
  void AuthorTrack(const std::string& fields) {
    Author("StatProgressAsset",
           "anchors: &pay {currencies: [{contentId: 101}]}\ngroups: [{id: 89268309, statId: 89268309, type: Active, " +
               fields + "}]");
  }
  static StatProgressGroup& Track() { return *UserProgress::Ins().FindGroup(kMatches); }
  static bool Claim(int milestoneId, bool premium = false) {
    return UserProgress::Ins()
        .ClaimAndReturnConsumedRewards(kMatches, Track().Detail()->Find(milestoneId), premium)
        .has_value();
  }
};

TEST_F(TrackTest, EachSideIsClaimedOnceAndAResetHolds) {
  AuthorTrack(
      "premiumStatId: 202, progresses: [{id: 1, requireValue: 1, reward: *pay, premiumReward: *pay}, {id: 2, "
      "requireValue: 2, reward: *pay}]");
  Boot(Storage::Device);
  for (const int matches : {1, 2, 2}) EXPECT_TRUE(UserData::SetStat(kMatches, matches));
  EXPECT_TRUE(Claim(2));
  // Milestone 1 is reached, but its premium side stays closed until stat 202 is set.
  EXPECT_FALSE(Claim(1, true));
  EXPECT_TRUE(UserData::SetStat(kPassPremium, 1));
  storage = Storage::CloudWithDeviceDates;
  Reboot();
  Reboot();
  EXPECT_FALSE(Claim(2));
  EXPECT_THAT(Track().CanClaims(), ElementsAre(1));
  // Milestone 2 is reached too, but has no premium reward and so must not be listed.
  EXPECT_THAT(Track().PremiumCanClaims(), ElementsAre(1));

  EXPECT_TRUE(UserData::SetStat(kPassPremium, 0));
  UserProgress::Ins().ResetGroup(kMatches);
  Reboot();
  EXPECT_FALSE(Track().PaidPremium());
  EXPECT_THAT(Track().PremiumCanClaims(), IsEmpty());
}

TEST_F(TrackTest, TheDocumentDropsATrackThatIsGoneAndGainsANewOne) {
  Author("StatProgressAsset", "groups: [{id: 201, statId: 201, type: Active}]");
  Boot(Storage::Cloud);
  // Asserted first, so that the later absence means the entry was removed and not that it was
  // never written.
  ASSERT_TRUE(StoredDocument()["Progresses"].Has("201"));
  AuthorTrack("progresses: [{id: 1, requireValue: 1, reward: *pay}]");
  Reboot();
  EXPECT_FALSE(StoredDocument()["Progresses"].Has("201"));
  EXPECT_TRUE(StoredDocument()["Progresses"].Has(std::to_string(kMatches)));
}

TEST_F(TrackTest, AnIncrementalLoopPaysOnceForEachStep) {
  AuthorTrack(
      "loopProgress: true, loopProgressType: Incremental, stepValue: 10, progresses: [{id: 1, requireValue: 10, "
      "reward: *pay}]");
  Boot(Storage::Device);
  // The stat passes 10, 20 and 30, yet two claims are expected: 27 stays in the ten that 25
  // reached and 31 enters the next, so steps jumped over in one change are not all paid.
  for (const int matches : {25, 27, 31}) EXPECT_TRUE(UserData::SetStat(kMatches, matches));
  EXPECT_TRUE(Claim(1) && Claim(1));
  EXPECT_FALSE(Claim(1));
}

TEST_F(TrackTest, ARestartingLoopTakesItsLengthOffTheStat) {
  AuthorTrack("loopProgress: true, stepValue: 10, progresses: [{id: 1, requireValue: 100, reward: *pay}]");
  Boot(Storage::Device);
  EXPECT_TRUE(UserData::SetStat(kMatches, 130));
  // The loop's length is the last milestone's 100, without the step of 10: 130 becomes 30, and the
  // milestone stays claimable.
  EXPECT_EQ(UserData::Stat(kMatches), 30);
  EXPECT_THAT(Track().CanClaims(), ElementsAre(1));
}

TEST_F(EconomyTest, WithoutWheelsNoSetOfBoxesFollowsItself) {
  Author("GatchaAsset", "luckyBoxDuration: 1\nluckyBoxes: [{id: 20}, {id: 30}]");
  Boot(Storage::Device);
  // With two sets, a plain random draw would still pass four turnovers once in 16 runs.
  for (int day = 0; day < 4; ++day) {
    const int ended = UserGatcha::Ins().LuckyBoxes()->Id();
    Reboot(kDay);
    EXPECT_NE(UserGatcha::Ins().LuckyBoxes()->Id(), ended);
  }
}

TEST_F(EconomyTest, WheelsAndBoxesTakeTurns) {
  const std::string boxes = "luckyBoxDuration: 1\nluckyBoxes: [{id: 20, boxes: [{id: 21, weight: 3000}, {id: 22}]}]\n";
  Author("GatchaAsset", boxes +
                            "spinDuration: 2\nspins: [{id: 10, limitSpinAmount: 1, adsEnabled: true, "
                            "limitSpinWithAdsAmount: 2, spinWithAdsInterval: 60}]");
  Boot(Storage::Device);
  const auto wheel = UserGatcha::Ins().Spin();
  wheel->SetFreeSpin(false);
  // This uses up the single spin. One of the two advert spins is left, but it is held back by the
  // 60-second interval.
  wheel->UpdateSpinRemain(1);
  wheel->UpdateSpinWithAdsRemain(1);
  wheel->AddPoint(3);
  EXPECT_FALSE(wheel->SpinAvailable() || wheel->SpinWithAdsAvailable());
  Wait(60);
  EXPECT_TRUE(wheel->SpinWithAdsAvailable());
  // Day two of a two-day wheel: the free spin is renewed while the points stay.
  Reboot(kDay);
  EXPECT_TRUE(UserGatcha::Ins().Spin()->FreeSpin());
  EXPECT_EQ(UserGatcha::Ins().Spin()->Point(), 3);

  Reboot(kDay);
  EXPECT_FALSE(UserGatcha::Ins().Spin());
  const auto event = UserGatcha::Ins().LuckyBoxes();
  // The scripted draw lands on content 21. The box that gets opened is chosen apart from the draw,
  // so 21 ends up in the second box and the next draw has one content left.
  Chance().Script({0.5});
  event->SetBoxOpened(*event->Boxes()[1], *event->OpenRandomBox());
  EXPECT_EQ(event->Boxes()[1]->Config()->id, 21);
  event->SetBoxOpened(*event->Boxes()[0], *event->OpenRandomBox());
  EXPECT_FALSE(event->OpenRandomBox());

  Reboot(kDay);
  // Wheel 10 is back after the boxes' single day, but as a new turn, so its 3 points are gone.
  EXPECT_EQ(UserGatcha::Ins().Spin()->Point(), 0);
  Author("GatchaAsset", "spins: [{id: 11}]");
  Reboot(kDay);
  EXPECT_EQ(UserGatcha::Ins().Spin()->Id(), 11) << "the saved wheel has left the catalogue";
}

// A prize that the last run kept from the end of its turn comes at the next start, once; one that has left the wheel
// does not.
TEST_F(EconomyTest, AWheelsOwedPrizesComeOnceAtTheNextStart) {
  Author("GatchaAsset",
         "spins: [{id: 10, pointEnabled: true, "
         "spinItems: [{id: 11, reward: {currencies: [{contentId: 101, amount: 5}]}}]}]");
  Boot(Storage::Device);
  // Prize 12 is not on the wheel and is dropped. The two debts for 11 pay 5 diamonds and a point
  // each, and the second start must leave 10 and 2 unchanged.
  for (const int prize : {11, 12, 11}) UserGatcha::Ins().Spin()->OwePrize(prize);
  for (int start = 0; start < 2; ++start) {
    Reboot();
    EXPECT_EQ(Balance(kDiamond), 10);
    EXPECT_EQ(UserGatcha::Ins().Spin()->Point(), 2);
    EXPECT_THAT(UserGatcha::Ins().Spin()->OwedPrizes(), IsEmpty());
  }
}

}  // namespace

}  // namespace korvel
