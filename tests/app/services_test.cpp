/*
 * Tests the consent, notification, update and rating services against simulated platform
 * singletons. A test sets what the device will answer, calls the service, runs a few frames so
 * that the answer can arrive, and reads what the service asked of the platform. Several tests
 * replace the world, which means that the profile and the listeners have to be set up again. Some
 * counts run on through a whole test, so the order of the steps matters there.
 */
#include "app/classes.h"
#include "app/services/consent_info_updator.h"
#include "app/services/game_rating.h"
#include "app/services/game_updator.h"
#include "app/services/push_notification.h"
#include "content/config/global_config.h"
#include "content/config/third_party_config.h"
#include "facades/firebase_manager.h"
#include "platform/device/analytics.h"
#include "platform/device/app_review.h"
#include "platform/device/desktop.h"
#include "platform/device/java_bridge.h"
#include "platform/device/notifications.h"
#include "support/world_test.h"

namespace korvel {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class ServicesTest : public support::WorldTest {
 protected:
  ServicesTest() {
    RegisterAppClasses();
    GlobalConfig::SelectAuthoredProfile();
  }

  // Starts a new world on 5 January 2026 at the given time. The profile is selected again for that
  // world, and the notifications are initialised last so that they see both the profile and the
  // clock.
  void LaunchAt(int hour, int minute) {
    WorldOptions options = support::TestWorldOptions();
    options.start = DateTime(2026, 1, 5, hour, minute);
    NewWorld(options);
    GlobalConfig::SelectAuthoredProfile();
    PushNotification::Init();
  }

  // Clears the previous request first, so a null result means that this check started no update.
  // The two frames give the offer time to arrive and the update time to start.
  std::shared_ptr<AppUpdateRequest> CheckForUpdate(std::optional<AppUpdateInfo> offer) {
    AppUpdates::Ins().offer = offer;
    AppUpdates::Ins().request = nullptr;
    GameUpdator::Ins()->CheckForUpdate();
    Step(2);
    return AppUpdates::Ins().request;
  }
};

// The flags stand for storage, ads, user data and personalization. In the table the first two
// follow purpose 1, the third needs 1 and 7, and the fourth needs 3 and 4: "1011" lacks a seventh
// and gives "1101". No purposes at all grant everything. The levelPlay column needs 2878 as a
// whole entry before "~dv", in a list that begins with 1 or 2, so 12878 and 28781 do not count.
TEST_F(ServicesTest, TheConsentAnswerDecidesTheFlags) {
  const struct {
    const char* answer;
    std::string flags;
    bool levelPlay;
  } cases[] = {
      {"1011001|2~1.2878.5~dv.9", "1111", true},
      {"1011|", "1101", false},
      {"0000000|1~2878", "0000", true},
      {"1", "1100", false},
      {"|2~12878.28781~dv.2878", "1111", false},
      {"0011001|3~2878", "0001", false},
      {"", "1111", false},
  };
  for (const auto& [answer, flags, levelPlay] : cases) {
    SCOPED_TRACE(answer);
    NewWorld();
    // The analytics start once the consent is known, which is how the flags reach them. The
    // listener is added in every round because the world is new.
    ConsentInfoUpdator::OnUpdateCompleted->Add([] { FirebaseManager::OnInitialized(DependencyStatus::Available); });
    JavaBridge::Ins().consentAnswer = answer;
    ConsentInfoUpdator::Ins()->UpdateConsentInfo();
    Step(2);

    const auto& [storage, ads, userData, personalization] = Analytics::Ins().consent.value();
    std::string given;
    for (const ConsentStatus status : {storage, ads, userData, personalization})
      given += status == ConsentStatus::Granted ? '1' : '0';
    EXPECT_EQ(given, flags);
    EXPECT_EQ(ConsentInfoUpdator::PurposeConsentsResult()->LevelPlayConsent(), levelPlay);
    // Purposes count from 1, so position 0 must never read as granted, not even when everything
    // else is.
    EXPECT_FALSE(ConsentInfoUpdator::PurposeConsentsResult()->CheckPurposeConsentsAt(0));
  }
}

// With reminders at 8 and 20 o'clock, 18:30 is ninety minutes before the evening one and still
// gets it. At 19:30 just thirty minutes are left, so the first comes at 8 the next morning.
TEST_F(ServicesTest, RemindersBeginMoreThanAnHourAhead) {
  const std::tuple<int, int, DateTime> cases[] = {{8, 7, {2026, 1, 5, 20}},
                                                  {8, 18, {2026, 1, 5, 20}},
                                                  {8, 19, {2026, 1, 6, 8}},
                                                  {8, 21, {2026, 1, 6, 8}},
                                                  {14, 10, {2026, 1, 6, 14}}};
  for (const auto& [hourToPush, hour, first] : cases) {
    LaunchAt(hour, 30);
    ThirdPartyConfig::Ins()->pushNotiConfig.hourToPush = hourToPush;
    world->SetFocused(false);
    const std::vector<LocalNotification> scheduled = Notifications::Ins().Scheduled();
    ASSERT_EQ(scheduled.size(), 14u);
    EXPECT_EQ(scheduled.front().fireTime, first) << hour;
    // Fourteen reminders twelve hours apart have thirteen gaps, which makes 156 hours or 6.5 days
    // from first to last.
    EXPECT_EQ(scheduled.back().fireTime, first.AddDays(6.5));
    EXPECT_FALSE(scheduled.front().text.starts_with("TXT_"));
    EXPECT_TRUE(Notifications::Ins().Channels().contains(scheduled.front().channelId));
    // Coming back to the game cancels what leaving it scheduled, so a player is not reminded while
    // playing.
    world->SetFocused(true);
    EXPECT_THAT(Notifications::Ins().Scheduled(), IsEmpty());
  }
}

TEST_F(ServicesTest, RegisteredAndTestNotificationsAreScheduledAtEachLeaving) {
  LaunchAt(10, 57);
  // Zero days switch the regular reminders off, while the debug log adds a test notification, here
  // at 11:00. Of the others, the past and the removed one must not appear, and 3600 seconds after
  // 10:57 is 11:57.
  GlobalConfig::SelectedProfile()->debugLog = true;
  ThirdPartyConfig::Ins()->pushNotiConfig.days = 0;
  PushNotification::AddNotification("delayed", "", 3600);
  PushNotification::AddNotification("past", "", LocalNow());
  PushNotification::RemoveNotification(PushNotification::AddNotification("removed", "", 5));
  PushNotification::AddNotification("dated", "", DateTime(2026, 2, 1));
  world->SetFocused(false);

  std::vector<DateTime> times;
  for (const LocalNotification& notification : Notifications::Ins().Scheduled()) times.push_back(notification.fireTime);
  EXPECT_THAT(times, ElementsAre(DateTime(2026, 1, 5, 11), DateTime(2026, 1, 5, 11, 57), DateTime(2026, 2, 1)));

  // With manual clearing, quitting schedules the same three again without removing the earlier
  // ones, hence six.
  PushNotification::Ins()->ManualClearNotification = true;
  world->Quit();
  EXPECT_EQ(Notifications::Ins().Scheduled().size(), 6u);
}

TEST_F(ServicesTest, AnUpdateStartsOnlyWhenItIsStaleEnough) {
  // With automatic updates off, even a stale offer is ignored and the store is not asked at all.
  EXPECT_FALSE(CheckForUpdate(AppUpdateInfo{true, 5}));
  EXPECT_EQ(AppUpdates::Ins().infoRequests, 0);

  GlobalConfig::Ins()->autoUpdate = true;
  EXPECT_FALSE(CheckForUpdate(std::nullopt));
  EXPECT_FALSE(CheckForUpdate(AppUpdateInfo{false, 5}));
  // An offer without a known age does not count as stale, nor does one of zero days. One day is
  // enough.
  EXPECT_FALSE(CheckForUpdate(AppUpdateInfo{true}));
  EXPECT_FALSE(CheckForUpdate(AppUpdateInfo{true, 0}));
  EXPECT_TRUE(CheckForUpdate(AppUpdateInfo{true, 1}));

  // A limit of zero days accepts an offer of unknown age as well. An immediate update is not
  // expected to hand control back, so finishing its request by hand must log an error.
  GlobalConfig::Ins()->stalenessDays = 0;
  GlobalConfig::Ins()->updateType = UpdateType::Immediate;
  CheckForUpdate(AppUpdateInfo{true})->done = true;
  Step();
  EXPECT_TRUE(AppUpdates::Ins().startedWith->immediate);
  EXPECT_THAT(TakeErrors(), ElementsAre("StartImmediateUpdate should not be reach"));
}

TEST_F(ServicesTest, OnlyAFinishedDownloadIsInstalled) {
  using enum AppUpdateStatus;
  GlobalConfig::Ins()->autoUpdate = true;
  int completions = 0;
  GameUpdator::OnUpdateCompleted->Add([&](const AppUpdateRequest&) { ++completions; });
  // Overwrites the running request with its final state, as the store would do. It needs a check
  // that did start an update, and it returns the installs of the whole test so far, not those of
  // one download.
  const auto download = [&](AppUpdateRequest ending) {
    *CheckForUpdate(AppUpdateInfo{true, 1}) = std::move(ending);
    Step(2);
    return AppUpdates::Ins().installs;
  };
  EXPECT_EQ(download({true, Failed, "no space"}), 0);
  EXPECT_EQ(download({true, Canceled}), 0);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(download({true, Downloaded}), 1);

  // Once somebody listens for the question, a finished download waits for InstallUpdate() and the
  // count stays at 1. The second call finds nothing left to install, so the total is 2.
  GameUpdator::OnAskForInstallUpdate->Add([](const AppUpdateRequest&) {});
  EXPECT_EQ(download({true, Downloaded}), 1);
  GameUpdator::InstallUpdate();
  GameUpdator::InstallUpdate();
  EXPECT_EQ(AppUpdates::Ins().installs, 2);
  EXPECT_EQ(completions, 2);
}

TEST_F(ServicesTest, TheStorePageFollowsOnlyAReviewThatWasShown) {
  // The opened pages are not reset between the rows, so the row that expects one has to come last.
  // Both the request and the showing must succeed for the page to open.
  for (const auto& [request, launch, pages] : {std::tuple(false, true, 0u), {true, false, 0u}, {true, true, 1u}}) {
    AppReview::Ins() = {request, launch};
    GameRating::Show();
    Step(3);
    EXPECT_EQ(Desktop::Ins().requestedUrls.size(), pages);
  }
}

}  // namespace
}  // namespace korvel
