/*
 * Checks what the tracking vendors send: forms to the game's own tracking server, events to the
 * cloud analytics and settings to the attribution service. Events enter through TrackingManager,
 * and the tests read them back from the recorded requests or from the simulated platform. Start()
 * begins a launch and lets the opening request be answered, while PlayAndQuit() covers a whole
 * session. The user id and the session totals live in the preferences and so carry over a
 * Restart().
 */
#include "app/classes.h"
#include "content/config/global_config.h"
#include "content/config/third_party_config.h"
#include "engine/data/preferences.h"
#include "facades/firebase_manager.h"
#include "facades/tracking/tracking_manager.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "support/device_test.h"

namespace korvel {
namespace {

using platform::HttpResult;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;
using testing::StartsWith;

constexpr double kDay = 24 * 60 * 60;

class VendorsTest : public support::DeviceTest {
 protected:
  VendorsTest() { RegisterAppClasses(); }

  // The vendors come from the configuration, so the profile is selected before Init(). The frame
  // lets the answer to openApp arrive, which brings the user id for later posts.
  void Start() {
    GlobalConfig::SelectAuthoredProfile();
    TrackingManager::Init();
    Step();
  }

  // "<path> <form>"
  std::string LastPost() const {
    // Needs at least one tracking request. The address is cut after "/tracking/" and joined to the
    // form by a space, so one string shows both, as in "openApp/? appVersion=1.0.0".
    const platform::HttpRequest request = RequestsTo("/tracking/").back();
    return request.url.substr(request.url.find("/tracking/") + std::string_view("/tracking/").size()) + " " +
           request.body;
  }

  // Moves the game clock forward without running frames, so a session of minutes costs no time.
  // Quitting sends closeApp with the average, which is then the last post.
  std::string PlayAndQuit(double seconds) {
    TrackingManager::Init();
    world->clock.scaledTime += seconds;
    world->Quit();
    return LastPost();
  }
};

TEST_F(VendorsTest, TheTrackingServerHearsTheLaunchInItsOwnWords) {
  // The id in this answer has quotation marks of its own, and later posts must carry plain u42.
  // The opening itself is sent before any id is known and says 0.
  AnswerWith("openApp", HttpResult::Answered(200, R"({"message":"ok","userID":"\"u42\""})"));
  Start();
  EXPECT_EQ(LastPost(), "openApp/? appVersion=1.0.0&osVersion=Linux&gameId=brontel&userID=0");

  using T = TrackingManager;
  // Adverts and most purchase steps have their own addresses and forms, while other events go
  // under their escaped name with a life_time. A failed purchase is among the latter. In the last
  // row the empty login must send nothing, so the post for "ann" remains the latest, still with
  // the old user id.
  const std::pair<void (*)(), std::string> cases[] = {
      {[] { T::OnBootStep(2); }, "boot_step? step=2&life_time=0"},
      {[] { T::SendEvent("a/b", {{"win", true}, {"value", 2.0}}); }, "a%2Fb? win=true&value=2&life_time=0"},
      {[] { T::OnBannerShow("net", "Main"); }, "adEvent? adType=native&adStatus=show"},
      {[] { T::OnBannerNoFill(); }, "adEvent? adType=banner&adStatus=nofill"},
      {[] { T::OnInterstitialNoFill(); }, "adEvent? adType=intersial&adStatus=nofill"},
      {[] { T::OnIAPPurchaseStart("p1"); }, "iapEvent? iapStatus=processing&productID=p1"},
      {[] { T::SendEvent("iap_success"); }, "iapEvent? iapStatus=purchased"},
      {[] { T::OnIAPPurchaseFailed("p1"); }, "iap_failed? productId=p1&life_time=0"},
      {[] { T::OnUserLogin("ann"), T::OnUserLogin(""); }, "userLogin/? authId=ann"},
  };
  for (const auto& [call, post] : cases) {
    call();
    EXPECT_EQ(LastPost(), post + "&gameId=brontel&userID=u42");
  }
  // The login replaced the stored id, which shows at the next launch.
  Restart();
  Start();
  EXPECT_THAT(LastPost(), EndsWith("userID=ann"));
}

TEST_F(VendorsTest, OnlyAFailedOpeningIsLogged) {
  SetNetworkUp(false);
  Start();
  // This post fails as well, but just one error may be logged in total, that of the opening. No id
  // may be stored either, so that a later launch can still obtain one.
  TrackingManager::OnBootCompleted();
  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("HTTP ERROR ")));
  EXPECT_FALSE(Preferences::Has("trackingUserId"));

  SetNetworkUp(true);
  Restart();
  Start();
  EXPECT_NE(Preferences::GetText("trackingUserId", "0"), "0") << "the back end issues an id";
}

// The second session falls on the same day: 100 and 301 seconds make 401, and half of that is cut
// to 200. A year later the totals start again with 10.
TEST_F(VendorsTest, TheAverageSessionIsThatOfOneDay) {
  EXPECT_THAT(PlayAndQuit(100), StartsWith("closeApp/? avgSession=100&"));
  Restart(60);
  EXPECT_THAT(PlayAndQuit(301), StartsWith("closeApp/? avgSession=200&"));
  Restart(365 * kDay);
  EXPECT_THAT(PlayAndQuit(10), StartsWith("closeApp/? avgSession=10&"));
  // A stored date that cannot be read or does not match today counts as another day. The session
  // then stands alone, and the count restarts at 1 instead of the launch failing.
  for (const char* damaged : {"yesterday", "9223372036854775807", "9999"}) {
    Restart();
    Preferences::SetText("trackingDate", damaged);
    EXPECT_THAT(PlayAndQuit(7), StartsWith("closeApp/? avgSession=7&"));
    EXPECT_EQ(Preferences::GetInt("trackingPlayInDateCount"), 1);
  }
  // Moves the clock to a fixed date, which makes the stored text predictable.
  Restart(TotalSeconds(DateTime(2024, 1, 1) - UtcNow()));
  PlayAndQuit(1);
  EXPECT_EQ(Preferences::GetText("trackingDate"), "-8584975396854775808");
}

TEST_F(VendorsTest, CloudAnalyticsGetsEarlyEventsOnceItStarts) {
  using Value = platform::AnalyticsEvent::Value;
  const auto& events = platform::Analytics::Ins().events;
  Start();
  // Both events are sent before the analytics are available and have to be kept. Once the service
  // starts they must arrive first and in the order of sending, ahead of boot_completed.
  TrackingManager::SendEvent("first", {{"int", 1}, {"price", tracking::Decimal{1.5}}, {"flag", true}});
  TrackingManager::SendEvent(tracking::TrackingEvent::Create("second", 7));
  EXPECT_TRUE(events.empty());

  FirebaseManager::OnInitialized(platform::DependencyStatus::Available);
  TrackingManager::OnBootCompleted();
  ASSERT_EQ(events.size(), 3u);
  // A decimal and a flag arrive as text, "1.5" and "True", while the whole number stays a number.
  // An event sent by name gains a life_time; the one built with Create() carries just its value.
  EXPECT_THAT(events[0].parameters, ElementsAre(Pair("int", Value(1)), Pair("price", Value("1.5")),
                                                Pair("flag", Value("True")), Pair("life_time", Value(0.0))));
  EXPECT_THAT(events[1].parameters, ElementsAre(Pair("value", Value(7))));
  EXPECT_EQ(events[2].name, "boot_completed");
}

TEST_F(VendorsTest, TheAttributionVendorStartsItsService) {
  // The vendor and its key are changed before Start(), because Init() creates the vendors from
  // this configuration.
  tracking::TrackingConfig& config = ThirdPartyConfig::Ins()->trackingConfig;
  config.vendors.at(0).className = "AdjustTrackingVendor";
  config.androidAdjust.key = "token";
  config.useAdjustSandbox = true;
  Start();
  EXPECT_EQ(platform::Attribution::Ins().config.value().appToken, "token");
  EXPECT_EQ(platform::Attribution::Ins().config->environment, platform::AttributionConfig::Environment::Sandbox);
}

}  // namespace
}  // namespace korvel
