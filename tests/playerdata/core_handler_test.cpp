/*
 * Runs the login, progress and trigger logic on a simulated clock, on the device alone or with a
 * server that can be cut off. Tests author small catalogues first, then start and initialise the
 * handler, change stats or skip time, and compare the logins, actions or offers that come out.
 * Catalogues have to be authored before the start, and listeners added before the login whose
 * events they should hear.
 */
#include "playerdata/core_handler.h"

#include "content/definitions/action_definition.h"
#include "economy/classes.h"
#include "economy/progress/user_progress.h"
#include "economy/wallet/user_currency.h"
#include "engine/flow/messages.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/remote/firestore.h"
#include "playerdata/triggers/iap_trigger_controller.h"
#include "playerdata/triggers/navigation_handler.h"
#include "support/player_test.h"

namespace korvel {
namespace {

using namespace remotedata;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kHour = 3600;

class CoreHandlerTest : public support::PlayerTest {
 protected:
  // The order matters: the economy classes are registered before the world starts, and in server
  // mode the remote factory, the updaters and the user's document are in place before Init() reads
  // the data. The login listener comes last but still ahead of DoLogin(), so the first login is
  // recorded too.
  void Prepare(Mode mode) {
    RegisterEconomyClasses();
    Start(mode);
    if (mode == Mode::Server) {
      SignInToAccount();
      RemoteDataManager::SetFactory<FirestoreUserData>(std::make_shared<Firestore>());
      UserCurrency::Ins().CreateRemoteUpdater();
      UserData::Ins().CreateRemoteUpdater();
      Await(RemoteDataManager::GetOrCreate<FirestoreUserData>("Users", UserData::UserId()));
    }
    CoreHandler::OnLoginEvent->Add([this](bool newDay) { logins.push_back(newDay); });
    CoreHandler::Ins()->Init();
  }

  void LogIn(Mode mode) {
    Prepare(mode);
    Await(CoreHandler::Ins()->DoLogin());
  }

  // Converts the local time to UTC first, so the result is right across a change of summer time,
  // when a local day has 23 or 25 hours.
  static double SecondsUntil(DateTime local) { return TotalSeconds(GetClock().ToUtc(local) - UtcNow()); }

  // Replaces the catalogues that name the game's own stats.
  void AuthorStats() {
    Author("UserPropertyAsset", R"(
properties:
  stats: [{id: 1, name: Level, initValue: 1}, {id: 2, name: Exp}, {id: 3, name: Premium}, {id: 4, name: Wins}]
  attributes: [{id: 11, name: UserId}]
)");
    // These catalogues refer to stats that no longer exist after the replacement above, so they
    // are emptied as well.
    for (const char* asset :
         {"StatProgressAsset", "UnlockContentAsset", "LayerAsset", "QuestAsset", "IAPPackageAsset"}) {
      Author(asset, "{}");
    }
  }

  // The track has three levels that require 0, 100 and 200, and the second cannot be lost again.
  // The fields fill the single pair of braces; the doubled ones are literal braces for fmt.
  void AuthorTrack(std::string_view fields) {
    AuthorStats();
    Author("StatProgressAsset", fmt::format(R"(
anchors: [&prize {{currencies: [{{contentId: 101}}]}}]
groups:
  - {{id: 1, statId: 1, progressId: 2, premiumStatId: 3, {}, progresses: [
      {{id: 51, groupId: 1, statValue: 1, requireValue: 0, reward: *prize, premiumReward: *prize}},
      {{id: 52, groupId: 1, statValue: 2, requireValue: 100, reward: *prize, premiumReward: *prize, downgradable: false}},
      {{id: 53, groupId: 1, statValue: 3, requireValue: 200, reward: *prize, premiumReward: *prize}}]}}
)",
                                            fields));
  }

  // Sets the total rather than adding to it. The track may then change both stats, so they are
  // read back afterwards.
  static std::pair<int, int> LevelAndExpAfter(int exp) {
    EXPECT_TRUE(UserData::SetStat("Exp", exp));
    return {UserData::Stat("Level").AsInt(), UserData::Stat("Exp").AsInt()};
  }

  std::vector<bool> logins;
};

class DaysTest : public CoreHandlerTest, public testing::WithParamInterface<bool> {
 protected:
  static Mode Clock() { return GetParam() ? Mode::Server : Mode::Device; }
};

TEST_P(DaysTest, RollOverAtEachMidnightWhileTheAppStaysOpen) {
  // Needed for the 23 and 25 hour days below: a handler that added 24 hours would miss the
  // midnight after them by an hour.
  UseSummerTime();
  // A month's end, then the days of 23 and of 25 hours.
  for (const DateTime first : {DateTime(2026, 2, 27), DateTime(2026, 3, 28), DateTime(2026, 10, 24)}) {
    // Starts at 20:00 on the first day, so that the login there is not the one under test.
    Restart(SecondsUntil(first.AddSeconds(20 * kHour)));
    LogIn(Clock());
    for (int day = 1; day <= 3; ++day) {
      SCOPED_TRACE(first.AddDays(day).ToIso());
      const int loginDay = UserData::LoginDay();
      logins.clear();
      // Stops 3 s before midnight. After Run(2) there is 1 s left and no login may have come;
      // after Run(4) it is 3 s past midnight and exactly one must have.
      world->clock.Skip(SecondsUntil(first.AddDays(day)) - 3);
      Run(2);
      EXPECT_THAT(logins, IsEmpty());
      Run(4);
      EXPECT_THAT(logins, ElementsAre(true));
      EXPECT_EQ(UserData::LoginDay(), loginDay + 1);
      // No day was missed, as the app stayed open through the night.
      EXPECT_EQ(UserData::OfflineDay(), 0);
    }
  }
}

TEST_P(DaysTest, RestartsAndPausesCountADayOnlyAfterMidnight) {
  LogIn(Clock());
  Restart(kHour);
  LogIn(Clock());
  // The second login falls on the same day, so it is reported but not as a new day.
  EXPECT_THAT(logins, ElementsAre(true, false));

  world->SetPaused(true);
  world->clock.Skip(kHour);
  world->SetPaused(false);
  Run(1);
  // A pause of an hour within the day brings no login at all.
  EXPECT_EQ(logins.size(), 2u);

  world->SetPaused(true);
  world->clock.Skip(12 * kHour);
  // Midnight has passed during the pause. Pausing and resuming again straight away must still give
  // a single login for the new day.
  for (const bool paused : {false, true, false}) world->SetPaused(paused);
  Run(2);
  EXPECT_THAT(logins, ElementsAre(true, false, true));

  // Four days on, this is the third day with a login, and the three days in between count as
  // offline.
  Restart(4 * 24 * kHour);
  LogIn(Clock());
  EXPECT_EQ(UserData::LoginDay(), 3);
  EXPECT_EQ(UserData::OfflineDay(), 3);
}

INSTANTIATE_TEST_SUITE_P(OnTheDeviceAndOnTheServer, DaysTest, testing::Bool());

TEST_F(CoreHandlerTest, ALoginThatFailedAtMidnightIsMadeUpOnResume) {
  LogIn(Mode::Server);
  Run(1);
  SetNetworkUp(false);
  // Crosses midnight without a network, so the login is tried and fails, and the day is not
  // counted.
  world->clock.Skip(13 * kHour);
  Run(2);
  EXPECT_EQ(UserData::LoginDay(), 1);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("RunLogin")));
  SetNetworkUp(true);
  // The network coming back is not what is tested here: resuming has to try the login for the same
  // day once more.
  world->SetPaused(true);
  world->SetPaused(false);
  Run(2);
  EXPECT_EQ(UserData::LoginDay(), 2);
}

TEST_F(CoreHandlerTest, TheTickUploadsChangesAndOnlyANewDaySendsTheLoginAction) {
  std::vector<ActionData> actions;
  const auto listen = [&] {
    CoreHandler::OnGameActionEvent->Add([&](const ActionData& done) { actions.push_back(done); });
  };
  listen();
  LogIn(Mode::Server);
  Run(2);
  // Game time stands still from here, so the changes have to be uploaded without it.
  world->clock.timeScale = 0;
  UserCurrency::Get("Diamond")->AddValue(30);
  UserCurrency::Get("Diamond")->AddValue(-12);
  Run(0.6);
  // Crashes 0.6 s after the changes, with no orderly shutdown to save them. Afterwards the balance
  // must still be 30 - 12 = 18.
  Crash();
  // The new world needs its own listener; the list of actions goes on across the crash.
  listen();
  LogIn(Mode::Server);
  Run(2);
  EXPECT_EQ(UserCurrency::Get("Diamond")->Value(), 18);
  // The second login is on the same day and adds no action. The gain and the use are reported
  // separately, not as one net change of 18.
  EXPECT_THAT(actions, ElementsAre(ActionDefinition::LoginDayAction(), ActionDefinition::GainCurrencyAction(101),
                                   ActionDefinition::UseCurrencyAction(101)));
}

// Feature 1 waits for condition 71, which needs three wins. An Exp of 50 meets just condition 70,
// on another stat, and must not unlock it. Feature 2 is marked as locked but names no condition,
// so it is open after Init().
TEST_F(CoreHandlerTest, AFeatureWaitsForItsOwnStat) {
  AuthorStats();
  Author("GameDefinitionAsset", R"(
features: [{id: 1, name: ByWins, locked: true, unlockConditionId: 71}, {id: 2, name: Free, locked: true}]
)");
  Author("UnlockContentAsset", R"(
groups: [{id: 2, statId: 2}, {id: 4, statId: 4}]
datas: [{id: 70, groupId: 2, statId: 2, requireValue: 1}, {id: 71, groupId: 4, statId: 4, requireValue: 3}]
)");
  Prepare(Mode::Device);
  int notices = 0;
  UserData::Ins().Subscribe("ByWins", [&](BaseUserData&) { ++notices; }, false);
  EXPECT_TRUE(UserData::Ins().FindFeature(2)->Unlocked());
  EXPECT_TRUE(UserData::SetStat("Exp", 50));
  EXPECT_TRUE(UserData::SetStat("Wins", 2));
  EXPECT_TRUE(UserData::Ins().FindFeature(1)->Locked());
  EXPECT_TRUE(UserData::SetStat("Wins", 3));
  EXPECT_TRUE(UserData::SetStat("Wins", 4));
  EXPECT_TRUE(UserData::Ins().FindFeature(1)->Unlocked());
  // Reaching 3 unlocks the feature and notifies once; the fourth win must not do so again.
  EXPECT_EQ(notices, 1);
}

TEST_F(CoreHandlerTest, APassiveTrackSpendsItsProgressOnLevels) {
  AuthorTrack("type: Passive");
  Prepare(Mode::Device);
  // Exactly 100 is not spent yet. From 330 the track takes 100 for level 2 and 200 for level 3,
  // which leaves 30.
  EXPECT_EQ(LevelAndExpAfter(100), std::pair(1, 100));
  EXPECT_EQ(LevelAndExpAfter(330), std::pair(3, 30));
}

TEST_F(CoreHandlerTest, AnAccumulatingTrackFallsOnlyAsFarAsItMay) {
  AuthorTrack("type: Passive, accumulatable: true");
  Prepare(Mode::Device);
  // Here the progress is kept and compared with the thresholds: 250 is past 200, so level 3, and
  // 150 falls back to level 2.
  EXPECT_EQ(LevelAndExpAfter(250), std::pair(3, 250));
  EXPECT_EQ(LevelAndExpAfter(150), std::pair(2, 150));
  // Level 2 is marked as not downgradable, so the level stays and Exp is lifted back to its
  // threshold of 100.
  EXPECT_EQ(LevelAndExpAfter(10), std::pair(2, 100));

  const auto track = UserProgress::Ins().FindGroup(1);
  // A premium stat of 2 does not open the premium rewards, while 1 does. Levels 1 and 2 are
  // reached, so 51 and 52 can be claimed.
  EXPECT_TRUE(UserData::SetStat("Premium", 2));
  EXPECT_THAT(track->PremiumCanClaims(), IsEmpty());
  EXPECT_TRUE(UserData::SetStat("Premium", 1));
  EXPECT_THAT(track->PremiumCanClaims(), ElementsAre(51, 52));
}

// Group 2 names neither a progress stat nor a premium stat of its own and takes both from group 1,
// which links to it. An Exp of 15 reaches the milestone at 10 but not the one at 20, for the free
// and the premium reward alike.
TEST_F(CoreHandlerTest, ALinkedTrackFollowsTheProgressAndThePremiumOfItsOwner) {
  AuthorStats();
  Author("StatProgressAsset", R"(
anchors: [&prize {currencies: [{contentId: 101}]}]
groups:
  - {id: 1, statId: 1, progressId: 2, premiumStatId: 3, accumulatable: true, linkedProgress: true, linkedStatId: 2,
     progresses: [{id: 51, groupId: 1, statValue: 1, requireValue: 0}]}
  - {id: 2, statId: 2, type: Active, progresses: [
      {id: 61, groupId: 2, requireValue: 10, reward: *prize, premiumReward: *prize},
      {id: 62, groupId: 2, requireValue: 20, reward: *prize, premiumReward: *prize}]}
)");
  Prepare(Mode::Device);
  EXPECT_TRUE(UserData::SetStat("Exp", 15));
  EXPECT_TRUE(UserData::SetStat("Premium", 1));
  EXPECT_THAT(UserProgress::Ins().FindGroup(2)->CanClaims(), ElementsAre(61));
  EXPECT_THAT(UserProgress::Ins().FindGroup(2)->PremiumCanClaims(), ElementsAre(61));
}

TEST_F(CoreHandlerTest, AnActiveTrackOpensTheMilestoneThatItsStatReaches) {
  AuthorTrack("type: Active");
  Prepare(Mode::Device);
  // An active track compares its own stat with the required values: 120 is past 0 and 100 but
  // short of 200.
  EXPECT_TRUE(UserData::SetStat("Level", 120));
  EXPECT_TRUE(UserData::SetStat("Premium", 1));
  EXPECT_THAT(UserProgress::Ins().FindGroup(1)->CanClaims(), ElementsAre(51, 52));
  EXPECT_THAT(UserProgress::Ins().FindGroup(1)->PremiumCanClaims(), ElementsAre(51, 52));
}

struct OfferListener : IAPTriggerListener {
  void OnIAPTrigger(const IAPPackageId& packageId) override { offers.push_back(packageId); }

  std::vector<int> offers;
};

// The first trigger needs action 7 twice and a balance below 5; the second needs action 8 and a
// player with more than 9 wins, who gets package 82. Both give their offer just at location 501.
TEST_F(CoreHandlerTest, OfferTriggersCountActionsAndWaitForTheirPlaceAndPlayer) {
  AuthorStats();
  Author("IAPPackageAsset", R"(
groups: [{id: 80}]
datas: [{id: 81, groupId: 80}, {id: 82, groupId: 80}]
triggers:
  - {locationId: 501, actions: [7], frequences: 2, sessionEvent: 2, nonTargetedPackageIds: [81],
     conditions: [{scope: UserCurrency, contentId: 101, compareType: LessThan, value: 5}]}
  - {locationId: 501, actions: [8], triggerType: AnyConditionMatched, userTargeted: true, nonTargetedPackageIds: [81],
     targetedContents: [{userStats: [{contentId: 4, compareType: Greater, value: 9}], contents: [82]}]}
)");
  Prepare(Mode::Device);
  auto& listener = Node::Create("Offers").AddComponent<OfferListener>();
  // Does the actions, then enters the location, and hands over the offers made since the last
  // call, leaving the list empty.
  const auto offersAfter = [&](const std::vector<int>& actions, int location = 501) {
    for (const int action : actions) CoreHandler::DoAction({action}, 100);
    CoreHandler::EnterLocation(location);
    return std::exchange(listener.offers, {});
  };

  EXPECT_THAT(offersAfter({7}), IsEmpty());
  EXPECT_THAT(offersAfter({7, 7}, 502), IsEmpty());
  // The count was reached at location 502. It is kept, so entering 501 brings the offer without
  // another action.
  EXPECT_THAT(offersAfter({}), ElementsAre(81));
  UserCurrency::Get(101)->AddValue(5);
  // A balance of 5 is not below 5, and the player has too few wins, so both triggers hold back
  // although their actions are done.
  EXPECT_THAT(offersAfter({7, 7, 8}), IsEmpty());
  UserCurrency::Get(101)->AddValue(-1);
  EXPECT_TRUE(UserData::SetStat("Wins", 10));
  // With the balance at 4 and ten wins, both waiting triggers fire on entering, again without new
  // actions.
  EXPECT_THAT(offersAfter({}), ElementsAre(81, 82));
  // Conditions and counts are met again, but the first trigger has made the two offers its
  // sessionEvent allows, and the second does not repeat its own.
  EXPECT_THAT(offersAfter({7, 7, 8}), IsEmpty());
}

TEST_F(CoreHandlerTest, NavigationSendsItsEventsEachAfterItsDelayInGameTime) {
  Author("NavigationAsset", R"(
navigationDatas: [{id: 1, paths: [{gameEventId: 601}, {gameEventId: 9}, {gameEventId: 603, delayTime: 1.5}]}]
)");
  Start(Mode::Device);
  std::vector<std::string> sent;
  GameEvents::OnAny().Add([&](const std::string& name) { sent.push_back(name); });
  world->clock.timeScale = 0;
  NavigationHandler::Ins()->DoNavigate(1);
  // No navigation has the id 2, so this call must add nothing to what is sent.
  NavigationHandler::Ins()->DoNavigate(2);
  EXPECT_THAT(sent, IsEmpty());
  Run(3);
  world->clock.timeScale = 1;
  // 1.4 s of game time is short of the delay of 1.5 s, and 0.2 s more passes it. The 3 s spent
  // with the clock stopped do not count, and the path with event 9 sends nothing.
  Run(1.4);
  EXPECT_THAT(sent, ElementsAre("GoToBattle"));
  Run(0.2);
  EXPECT_THAT(sent, ElementsAre("GoToBattle", "GoToShop"));
}

}  // namespace
}  // namespace korvel
