/*
 * Drives the boot scene on a simulated device and back end, from the choice of a launch profile to
 * the GoToMain message. Launch() puts a stub in place of the main scene, hooks up listeners and
 * loads the boot scene; Boots() and SaysThatItWaits() then run frames until the listeners or the
 * status label show the expected outcome. Tests change the network, the scripted answers or the
 * clock between those calls. A test that launches again first calls Restart() or SwitchDevice(),
 * and Launch() resets what the listeners have gathered.
 */
#include "app/boot/launch_profile.h"
#include "app/classes.h"
#include "app/wiring.h"
#include "content/config/global_config.h"
#include "content/config/third_party_config.h"
#include "core/text/number_ext.h"
#include "engine/audio/mixer.h"
#include "engine/controls/button.h"
#include "engine/data/assets.h"
#include "engine/draw/label.h"
#include "engine/flow/messages.h"
#include "engine/text/number_culture.h"
#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"
#include "monetisation/purchases/iap_manager.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/cloud_services.h"
#include "platform/device/analytics.h"
#include "platform/device/java_bridge.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/remote/remote_data_manager.h"
#include "support/device_test.h"
#include "support/finger.h"

namespace korvel {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// The real boot scene, up to the door of the main one.
class BootSceneTest : public support::DeviceTest {
 protected:
  // The number of Firestore user records that must be bound once a profile with remote storage has
  // booted. A profile without such storage must bind none.
  static constexpr size_t kBoundRecords = 10;

  BootSceneTest() { RegisterAppClasses(); }

  // Can be called several times in one test, so it first clears what the previous launch left. The
  // profile is chosen before the folders are wired and the scene is loaded, because the boot
  // depends on it.
  void Launch(std::string_view profile = "live") {
    booted = false;
    logins = 0;
    events.clear();
    // An empty main scene lets the boot end without building the real one, so that a failure here
    // belongs to the boot.
    Assets::Override("scenes/main.yaml", "Main: {}");
    ChooseLaunchProfile(profile);
    GlobalConfig::SelectAuthoredProfile();
    WireFolders();
    // The listeners are added before the scene is loaded. Added later, they could miss a login or
    // an event from the first frames.
    GameEvents::On("GoToMain").Add([this] { booted = true; });
    CoreHandler::OnLoginEvent->Add([this](bool) { ++logins; });
    TrackingManager::onSent->Add([this](const tracking::TrackingEvent& event) { events.push_back(event.Name()); });
    Scene::Current().Load("boot");
    Step();
  }

  // The flag stays set until the next Launch(), so a call after a finished boot succeeds as well.
  // A test that expects a wait must therefore ask before the boot has ended.
  bool Boots(double seconds = 10) {
    return RunUntil([this] { return booted; }, seconds);
  }

  // Compares just the start of the label, so the text may go on after the reason. The scene must
  // already have a node named Status with a label, since the result of the search is used
  // unchecked.
  bool SaysThatItWaits(const std::string& why = "Waiting for a connection") {
    return RunUntil([&] { return FindNode("Status")->Get<Label>()->Text().starts_with(why); }, 10);
  }

  static size_t BoundRecords() {
    return remotedata::RemoteDataManager::GetUpdaters<remotedata::FirestoreUserData>().size();
  }

  bool booted = false;
  int logins = 0;
  // Names of the sent tracking events in the order of sending, from the latest launch on.
  std::vector<std::string> events;
};

// Runs the same two launches under three profiles. The first creates a user and the second, after
// a restart on the same device, must find that user again without asking for a sign-in.
TEST_F(BootSceneTest, AFirstLaunchAsksNothingAndASecondFindsTheSameUser) {
  for (const char* profile : {"live", "offline", "debug"}) {
    SCOPED_TRACE(profile);
    SwitchDevice(profile);
    Launch(profile);
    ASSERT_TRUE(Boots());
    const std::string id = UserData::UserId();
    // With authentication the id is that of the signed-in account, and the tracking server hears
    // of the login once. Without it the id is made locally of twelve capital letters.
    if (GlobalConfig::AuthenticateUser()) {
      EXPECT_EQ(id, Auth::CurrentUser().value().userId);
      EXPECT_EQ(RequestsTo("/tracking/userLogin/?").size(), 1u);
    } else {
      EXPECT_THAT(id, MatchesRegex("[A-Z]{12}"));
    }
    EXPECT_EQ(BoundRecords(), GlobalConfig::StoreRemoteData() ? kBoundRecords : 0);
    EXPECT_EQ(UserData::LoginDay(), 1);
    EXPECT_EQ(Analytics::Ins().events.front().name, "boot_step");
    EXPECT_EQ(RequestsTo("/tracking/boot_completed?").size(), 1u);

    // A setting changed between the launches shows that the saved profile is also applied: the
    // second boot must leave the music silent.
    UserData::SetMusicOn(false);
    Restart();
    Launch(profile);
    ASSERT_TRUE(Boots());
    EXPECT_EQ(UserData::UserId(), id);
    EXPECT_THAT(events, Not(Contains("auth_required")));
    EXPECT_EQ(Mixer::Volume(Mixer::kMusic), Mixer::kSilence);
  }
}

TEST_F(BootSceneTest, AFirstLaunchWithoutANetworkWaitsAndGoesOnByItself) {
  SetNetworkUp(false);
  Launch();
  EXPECT_TRUE(SaysThatItWaits());
  // Half a minute of waiting may leave just the two errors below. The matcher allows no extra
  // lines, so attempts repeated during the wait must not log again.
  EXPECT_FALSE(Boots(30));
  // Each names the address that it could not reach.
  EXPECT_THAT(TakeErrors(),
              UnorderedElementsAre("HTTP ERROR The network is down http://127.0.0.1:8890/tracking/openApp/",
                                   "Fetching the remote configuration from http://127.0.0.1:8890/config failed: The "
                                   "network is down"));
  SetNetworkUp(true);
  EXPECT_TRUE(Boots());
  EXPECT_EQ(BoundRecords(), kBoundRecords);
}

// The line names the address that was asked, which is the configured server's, not the authored one.
TEST_F(BootSceneTest, ARemoteConfigurationThatFailsNamesTheConfiguredServer) {
  Configure([](Settings& settings) { settings.backendUrl = "http://127.0.0.1:1/"; });
  AnswerWith("/config", HttpResult::Answered(502, ""));
  Launch();
  const std::string line = "Fetching the remote configuration from http://127.0.0.1:1/config failed: HTTP/1.1 502";
  std::vector<std::string> errors;
  // Taking the errors removes them from the log, so every poll adds its share to one list. Without
  // that, a line taken in an early frame would be gone by the final check.
  EXPECT_TRUE(RunUntil([&] {
    std::ranges::move(TakeErrors(), std::back_inserter(errors));
    return std::ranges::find(errors, line) != errors.end();
  }));
  // Repeats the condition of the loop because this matcher prints the gathered lines when the
  // expected one is not among them.
  EXPECT_THAT(errors, Contains(line));
}

TEST_F(BootSceneTest, AServiceThatIsDownHoldsTheBootOnlyUntilItIsBack) {
  for (const char* service : {"/documents", "/syncdate-"}) {
    SCOPED_TRACE(service);
    // Skips the leading slash, so "/documents" gives a device called "documents". A separate
    // device keeps the first round's user out of the second.
    SwitchDevice(service + 1);
    AnswerWith(service, HttpResult::Answered(503, ""));
    Launch();
    // A 503 that is not in the service's own form is the page of a proxy in front of it.
    EXPECT_TRUE(SaysThatItWaits("Cannot reach 127.0.0.1:8890 — the server behind it is not answering"));
    EXPECT_FALSE(Boots(15));
    // How many errors the outage logs is left open; they are taken here without a check.
    TakeErrors();
    ClearAnswer();
    EXPECT_TRUE(Boots());
    EXPECT_EQ(BoundRecords(), kBoundRecords);
    EXPECT_EQ(UserData::LoginDay(), 1);
    // The boot tried several times, yet the login may be announced just once, or its listeners
    // would run twice for one launch.
    EXPECT_EQ(logins, 1);
  }
}

TEST_F(BootSceneTest, ALaterLaunchWithoutANetworkEndsOnceItReturns) {
  Launch();
  ASSERT_TRUE(Boots());
  SetNetworkUp(false);
  // A day passes between the launches, which is why the login day must be 2 at the end.
  Restart(24 * 60 * 60);
  Launch();
  // Both outcomes are accepted: the boot may finish from what the device holds or stop and wait.
  // If it has finished, the later Boots() passes at once on the flag that is still set.
  EXPECT_TRUE(Boots() || SaysThatItWaits());
  SetNetworkUp(true);
  EXPECT_TRUE(Boots());
  EXPECT_EQ(UserData::LoginDay(), 2);
  TakeErrors();
}

TEST_F(BootSceneTest, ABackEndThatFailedToStartIsStartedAgain) {
  CloudServices::Ins().status = DependencyStatus::UnavailableUpdating;
  Launch();
  EXPECT_TRUE(SaysThatItWaits());
  EXPECT_THAT(TakeErrors(), Contains(StartsWith("Could not resolve")));
  CloudServices::Ins().status = DependencyStatus::Available;
  EXPECT_TRUE(Boots());
  // The configuration is fetched once although the back end had to be started again, so the retry
  // must not repeat that request.
  EXPECT_EQ(RequestsTo("/config").size(), 1u);
}

TEST_F(BootSceneTest, AUserWhoCannotGoOnGetsTheSignInScreen) {
  Launch();
  ASSERT_TRUE(Boots());
  // Links an address that nobody confirms. The account worked as an anonymous one, but the next
  // launch must refuse it.
  Await(Auth::Link(Credential::Email("ann@example.org", "never-verified")));
  // Expects the caller to have restarted the device. It keeps the old id before launching, checks
  // that the boot stops with the given event, and then continues as a guest, who must get a
  // different id.
  const auto signsInAfresh = [this](const char* event) {
    const std::string oldId = Auth::CurrentUser()->userId;
    Launch();
    EXPECT_FALSE(Boots(3));
    EXPECT_THAT(events, Contains(event));
    support::Tap("GuestButton");
    EXPECT_TRUE(Boots());
    EXPECT_NE(UserData::UserId(), oldId);
  };
  Restart();
  signsInAfresh("auth_failed");

  Restart();
  // Deletes the back end's own data while the device keeps its session. The guest created in the
  // first round is now unknown to the server, which leads to another event than a refused account.
  std::filesystem::remove_all(BackendFolder());
  signsInAfresh("auth_required");
}

TEST_F(BootSceneTest, TheLevelGatesAdvertsThatStartAfterTheLogin) {
  std::string properties = Assets::ReadBytes("GameAssets/UserPropertyAsset.yaml");
  // Puts a Level stat at the end of the list that stands before the attributes. If that heading
  // were not found, insert() would throw instead of leaving the schema as it was.
  properties.insert(properties.find("  attributes:"), "    - {id: 9, name: Level, initValue: 1}\n");
  Assets::Override("GameAssets/UserPropertyAsset.yaml", properties);
  ThirdPartyConfig::Ins()->adsConfig.rewardedAds.showAtLevel = 3;
  // The Java side does nothing when asked for consent, so the answer arrives when the test sends
  // it, after the boot.
  JavaBridge::Ins().Define("com.dedavez.ConsentInfoUpdator", "UpdateConsentInfo",
                           [](const JavaArguments&) { return JavaValue(); });
  Launch("offline");
  ASSERT_TRUE(Boots());

  JavaBridge::Ins().SendMessage("ConsentInfoUpdator", "OnCompleted", "1|2~1");
  Run(1);
  EXPECT_EQ((*Ads::levelPlayConsent)(), false);
  EXPECT_TRUE(IAPManager::Ins()->InitializationComplete());
  EXPECT_FALSE(Ads::IsAdsEnabled(AdsType::REWARDED));
  // The threshold is inclusive: level 1 is below 3 and blocks rewarded adverts, while reaching
  // exactly 3 allows them without a new launch.
  EXPECT_TRUE(UserData::SetStat("Level", 3));
  EXPECT_TRUE(Ads::IsAdsEnabled(AdsType::REWARDED));

  TrackingManager::OnAuthSuccess();
  EXPECT_THAT(RequestsTo("/auth_success").at(0).body, StartsWith("level=3&"));
}

TEST_F(BootSceneTest, ClicksAreReportedUnlessTheyAreGeneral) {
  Launch("offline");
  ASSERT_TRUE(Boots());
  // Drops the events of the boot, so that the list holds what the two clicks add. One event for
  // two clicks means that the button without a category stayed silent.
  events.clear();
  Build("Button: {}").Get<Button>()->Click();
  Build("Button: {category: Shop}").Get<Button>()->Click();
  EXPECT_THAT(events, ElementsAre("btn_click"));
}

// Counts and prices are grouped as the device's culture groups them, so that a German reader does not take 1,700 for
// 1.7, while a number's decimals keep their point, as the game has always written them. A Thai device counts as an
// American one.
TEST_F(BootSceneTest, NumbersAreGroupedAsTheDeviceGroupsThem) {
  struct Case {
    const char* locale;
    const char* culture;
    const char* count;
    const char* decimals;
    const char* amount;
  };
  // In the German row 1234.5 becomes "1.234.5": the first point separates the thousands and the
  // second starts the decimals. The "C" locale has no culture name and groups with commas.
  for (const auto& [locale, culture, count, decimals, amount] : {
           Case{"de_DE.UTF-8", "de-DE", "1.700", "1.234.5", "3.800"},
           Case{"es_ES.UTF-8", "es-ES", "1.700", "1.234.5", "3.800"},
           Case{"es_MX.UTF-8", "es-MX", "1,700", "1,234.5", "3,800"},
           Case{"th_TH.UTF-8", "en-US", "1,700", "1,234.5", "3,800"},
           Case{"C", "", "1,700", "1,234.5", "3,800"},
       }) {
    SCOPED_TRACE(locale);
    // The locale belongs to the options of the world, so it is set before the restart that puts it
    // to use.
    options.locale = locale;
    Restart();
    Launch("offline");
    ASSERT_TRUE(Boots());
    EXPECT_EQ(engine::CurrentCulture().name, culture);
    EXPECT_EQ(ToText(1700, "N0"), count);
    EXPECT_EQ(ToText(1234.5, "N1"), decimals);
    EXPECT_EQ(ToText(2.25f, "F2"), "2.25");
    // With 6 as the second argument 3800 is written in full and grouped; without one, 1500 is
    // shortened to "1.50K".
    EXPECT_EQ(NumberExt::ToShortString(3800, 6), amount);
    EXPECT_EQ(NumberExt::ToShortString(int64_t{1500}), "1.50K");
  }
}

}  // namespace
}  // namespace korvel
