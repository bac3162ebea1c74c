/*
 * Runs the advert system against house adverts whose script decides what loads, shows or fails. A
 * test adjusts the config, calls StartAds and then shows, closes or claims adverts, while
 * callbacks collect their outcomes in answers. Reloads, gaps and the first day all depend on the
 * clock, so the tests run or skip it to just before and just after a limit. Events, warnings and
 * errors are read back to see what was reported.
 */
#include "content/config/global_config.h"
#include "content/config/third_party_config.h"
#include "engine/data/assets.h"
#include "engine/data/preferences.h"
#include "engine/draw/screen.h"
#include "engine/window/display.h"
#include "facades/remote_config/remote_config.h"
#include "monetisation/ads/ads.h"
#include "monetisation/ads/ads_network.h"
#include "monetisation/ads/networks/admob/native_admob.h"
#include "monetisation/ads/widgets/ui_interstitial_button.h"
#include "monetisation/ads/widgets/ui_reward_ads_button.h"
#include "monetisation/monetisation_test.h"
#include "monetisation/purchases/iap_manager.h"
#include "monetisation/web/fb_instant_object.h"
#include "monetisation/web/fb_instant_plugin.h"
#include "platform/adverts/house_adverts.h"
#include "platform/adverts/level_play.h"
#include "platform/cloud/remote_values.h"
#include "platform/device/analytics.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

using namespace ads;
using platform::HouseAdverts;
using support::CanTap;
using support::PutOnCanvas;
using support::Tap;
using testing::ElementsAre;
using testing::IsEmpty;

// Half a second more than the reload interval, so that a new advert has had time to load.
constexpr double kReloaded = Ads::ReloadInterval + 0.5;
constexpr double kHour = 3600;

class AdvertsTest : public MonetisationTest {
 protected:
  AdvertsTest() { Launch(); }

  static AdsConfig& Config() { return ThirdPartyConfig::Ins()->adsConfig; }
  static HouseAdverts::Script& Script() { return HouseAdverts::Ins().script; }
  // The result of find is used unchecked, so the type must be among the Android formats and have
  // at least one display.
  static DisplayConfig& DisplayOf(AdsType type) {
    return std::ranges::find(Config().android.formats, type, &AdsFormatConfig::type)->displays.front();
  }
  static bool AdvertShows() { return CanTap("AdvertCloseButton"); }
  static bool BannerShows() { return FindNode("TestBanner") != nullptr; }

  void StartAds() {
    Ads::Init();
    Run(1);
  }

  Ads::Callback Note() {
    return [this](bool completed) { answers.push_back(completed); };
  }

  void Close() {
    // The steps before the tap let the close button appear, and those after it let the outcome
    // reach the callbacks.
    Step(5);
    Tap("AdvertCloseButton");
    Step(5);
  }

  void WatchToTheEnd() {
    // The claim button can be tapped only after the reward time; the extra 0.2 seconds keeps clear
    // of the exact moment.
    Run(HouseAdverts::kRewardSeconds + 0.2);
    Tap("AdvertClaimButton");
    Step(5);
  }

  // Whether an advert greets the player, who then closes it.
  bool ComeBackAfter(double seconds) {
    // The pause, the jump of the clock and the return act out a player who left the app for a
    // while.
    world->SetPaused(true);
    GetClock().Skip(seconds);
    world->SetPaused(false);
    Step(2);
    const bool greeted = AdvertShows();
    if (greeted) Close();
    Run(0.5);
    return greeted;
  }

  bool InterstitialShows() {
    Ads::ShowInterstitial();
    Step(2);
    const bool shown = AdvertShows();
    if (shown) Close();
    return shown;
  }

  std::vector<bool> answers;
};

TEST_F(AdvertsTest, TheButtonRewardsAWatchedAdvertAndNotAClosedOne) {
  StartAds();
  auto& button = *PutOnCanvas("extends: adverts/reward_button", "Watch").Get<UIRewardAdsButton>();
  button.onAdsRewarded.Add([this] { answers.push_back(true); });
  button.onAdsCanceled.Add([this] { answers.push_back(false); });
  // With a speed other than 1 the test can tell that closing restores the earlier speed and does
  // not simply set 1.
  GetClock().timeScale = 2;

  Tap("Watch");
  Run(1);
  EXPECT_EQ(GetClock().timeScale, 0);
  EXPECT_FALSE(CanTap("AdvertClaimButton"));
  Close();
  EXPECT_EQ(GetClock().timeScale, 2);
  EXPECT_FALSE(button.button->IsInteractable());

  // Closing has used up the advert, so the button stays disabled until another one has loaded.
  Run(kReloaded);
  Tap("Watch");
  WatchToTheEnd();
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(Sent("rewarded_cancel"), 1);
  EXPECT_EQ(Sent("rewarded_complete"), 1);
  // Both showings are counted here, including the one that was closed early.
  EXPECT_EQ(platform::Analytics::Ins().userProperties["rwd_num"], "2");

  Ads::SetDisplayable(false);
  EXPECT_FALSE(button.GetNode().IsActive());
}

TEST_F(AdvertsTest, ARequestDuringAShowingDoesNotStealTheReward) {
  StartAds();
  Ads::ShowRewardAds(Note());
  // This callback must not be called at all: the advert on screen belongs to the first request,
  // which still gets the reward.
  Ads::ShowRewardAds([](bool) { ADD_FAILURE(); });
  WatchToTheEnd();
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdvertsTest, WithoutFillItRetriesAndTheBackupServes) {
  DisplayOf(AdsType::REWARDED).placement2nd = "spare";
  Script().fills = false;
  StartAds();
  Ads::ShowRewardAds(Note());
  // Without an advert the request gets no answer, neither true nor false; only the event is sent.
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(Sent("rewarded_no_fill"), 1);

  Script().fills = true;
  // Now only the first unit stays empty, so the advert after the reload has to come from the spare
  // placement.
  Script().unitsWithoutFill = {"house-rewarded"};
  Run(kReloaded);
  Ads::ShowRewardAds(Note());
  WatchToTheEnd();
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdvertsTest, AFailedDisplayAnswersFalseAndBlocksNothing) {
  // The first day would hold back app open adverts anyway. With that rule off, ComeBackAfter shows
  // whether the failed interstitial blocks them.
  Config().appOpenAds.skipDayZero = false;
  StartAds();
  Script().displays = false;
  Ads::ShowInterstitial(Note());
  Step(3);
  Script().displays = true;
  EXPECT_TRUE(ComeBackAfter(kHour));

  Script().displays = false;
  Ads::ShowInterstitial(Note());
  Step(3);
  Script().displays = true;
  Ads::ShowInterstitial(Note());
  Close();

  Script().displays = false;
  Ads::ShowRewardAds(Note());
  Ads::ShowRewardInter(Note());
  Step(5);
  // The first two answers are interstitials that failed to display, the true is the one closed
  // normally, and the last two are the failed rewarded kinds.
  EXPECT_THAT(answers, ElementsAre(false, false, true, false, false));
  EXPECT_FALSE(Ads::IsShowing(AdsType::REWARDED) || Ads::IsShowing(AdsType::RWD_INTER));
}

TEST_F(AdvertsTest, InterstitialsKeepTheirGaps) {
  Config().interstitial = {.showTimeGap = 60, .showTimeRewardedAdsGap = 20};
  StartAds();
  EXPECT_TRUE(InterstitialShows());
  Run(59);
  EXPECT_FALSE(InterstitialShows());
  Run(1);
  EXPECT_TRUE(InterstitialShows());

  Run(kReloaded);
  *Ads::ForceShowInterstitial = true;
  // The flag lets one advert through before the 60 seconds are over and is used up by it, so the
  // next try after the same wait is refused.
  EXPECT_TRUE(InterstitialShows());
  Run(kReloaded);
  EXPECT_FALSE(InterstitialShows());

  // A rewarded advert holds interstitials back for 20 seconds even when it was closed early: 19
  // are too few, one more is enough.
  Ads::ShowRewardAds(Note());
  Close();
  Run(19);
  EXPECT_FALSE(InterstitialShows());
  Run(1);
  EXPECT_TRUE(InterstitialShows());
  // Two showings came by the gap, one by force and one after the rewarded advert; refused tries
  // are not counted.
  EXPECT_EQ(Preferences::GetInt("zkw_inter_num"), 4);
}

TEST_F(AdvertsTest, UnpairedPausesDoNotFreezeTheGame) {
  Ads::ResumeGame();
  Step(2);
  EXPECT_EQ(GetClock().timeScale, 1);
  // Pauses do not add up, so a single resume ends both of these.
  Ads::PauseGame();
  Ads::PauseGame();
  Ads::ResumeGame();
  Step(2);
  EXPECT_EQ(GetClock().timeScale, 1);
}

TEST_F(AdvertsTest, TheBannerShowsOnlyWhileItIsWanted) {
  DisplayOf(AdsType::BANNER).placement2nd = "spare";
  Ads::Init();
  Node& backdrop = PutOnCanvas("{anchor: fill-bottom, UIAdsBannerBackground: {}}");
  Ads::ShowBanner();
  // The banner is hidden before it could load, and it must stay hidden when it arrives during the
  // next second.
  Ads::HideBanner();
  Run(1);
  EXPECT_FALSE(BannerShows() || backdrop.IsActive());

  Ads::ShowBanner();
  Run(1);
  ASSERT_TRUE(BannerShows());
  EXPECT_EQ(ScreenRectOf(*FindNode("TestBanner")).max.y, Ads::BannerSize());
  EXPECT_EQ(backdrop.Size().y, Ads::BannerSize());
  // The spare is loaded once, although the banner was asked for twice.
  EXPECT_EQ(std::ranges::count(HouseAdverts::Ins().loads, "spare"), 1);

  Ads::HideBanner();
  Step();
  EXPECT_FALSE(BannerShows() || backdrop.IsActive());
}

TEST_F(AdvertsTest, InactiveNetworksStartAndServeNothing) {
  Config().networks.clear();
  Config().android.formats = {{AdsType::BANNER, {}}};
  for (const AdsNetworkID id : EnumValues<AdsNetworkID>()) {
    if (id == AdsNetworkID::IRONSRC) continue;
    Config().networks.emplace_back().id = id;
    Config().networks.back().enabled = true;
    Config().android.formats[0].displays.emplace_back().networkId = id;
  }
  StartAds();
  EXPECT_THAT(warnings, testing::Contains("Can not find creator of AMAZON"));
  // A missing banner creator is logged as an error but does not stop the start, as APPLOVIN is
  // still initialised below.
  EXPECT_THAT(TakeErrors(),
              testing::AllOf(testing::SizeIs(5),
                             testing::Each(testing::EndsWith(" not defined. Can not find creators of BANNER"))));
  EXPECT_TRUE(Ads::GetAdsNetwork(AdsNetworkID::APPLOVIN)->Initialized());
  EXPECT_FALSE(Ads::GetAdsNetwork(AdsNetworkID::FB_INSTANT)->Initialized());
  EXPECT_FALSE(Ads::IsAvailable(AdsType::BANNER));

  Ads::ShowBanner();
  Ads::HideBanner();
  EXPECT_FALSE(Ads::IsShowing(AdsType::BANNER));
}

TEST_F(AdvertsTest, TheGlobalSwitchTurnsEverythingOff) {
  GlobalConfig::Ins()->adsEnabled = false;
  StartAds();
  Ads::SetDisplayable(true);
  Ads::ShowInterstitial(Note());
  Ads::ShowRewardAds(Note());
  EXPECT_FALSE(Ads::IsDisplayable());
  // Two requests give one answer here, so a caller cannot count on hearing back from each.
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdvertsTest, RemoteValuesAndTheLevelGateFormats) {
  std::string properties = Assets::ReadBytes("GameAssets/UserPropertyAsset.yaml");
  // A Level stat starting at 3 is written in front of entry 201, which puts the player below the
  // level of 4 set further down. If that entry were gone, find would give npos and insert would
  // throw.
  properties.insert(properties.find("- {id: 201"), "- {id: 299, name: Level, initValue: 3}\n    ");
  Author("UserPropertyAsset", properties);
  Restart();
  Launch();
  RemoteConfig::Init();
  platform::RemoteValues::SetDefault("disable_native_ads", "true");
  platform::RemoteValues::SetDefault("rewarded_ads_show_level", "4");
  StartAds();
  Ads::HandleRemoteConfig();
  EXPECT_THAT(warnings, testing::Contains("NATIVE is disabled by Remote Config"));
  EXPECT_TRUE(Ads::IsAdsEnabled(AdsType::INTERSTITIAL));
  EXPECT_FALSE(Ads::IsAdsEnabled(AdsType::REWARDED) || Ads::IsAdsEnabled(AdsType::BANNER));

  EXPECT_TRUE(UserData::SetStat("Level", 5));
  Run(1);
  EXPECT_TRUE(Ads::IsAdsEnabled(AdsType::REWARDED));
  // The banner appears once the level has risen, without any call to ShowBanner in this test.
  EXPECT_TRUE(BannerShows());
}

TEST_F(AdvertsTest, AppOpenAdvertsSkipTheFirstDayAndKeepTheirGap) {
  // A stored time that cannot be read must still count as the first day.
  Preferences::SetText("app_open_fo_timestamp", "yesterday");
  StartAds();
  EXPECT_FALSE(ComeBackAfter(kHour));

  Restart(24 * kHour);
  Launch();
  StartAds();
  EXPECT_FALSE(AdvertShows());
  EXPECT_TRUE(ComeBackAfter(1));
  // Five seconds short of the gap nothing shows. The refused try does not start the gap again, so
  // five more seconds are enough.
  EXPECT_FALSE(ComeBackAfter(Config().appOpenAds.showTimeGap - 5));
  EXPECT_TRUE(ComeBackAfter(5));
}

TEST_F(AdvertsTest, TheLaunchAdvertSparesTheFirstLaunch) {
  // The first round is the first launch and must show nothing; the second follows a restart and
  // must show the advert.
  for (const bool expected : {false, true}) {
    Config().appOpenAds = {.showAtLaunch = true};
    StartAds();
    EXPECT_EQ(AdvertShows(), expected);
    Restart();
    Launch();
  }
}

TEST_F(AdvertsTest, APurchaseSuspendsAppOpenAdvertsWithoutUndoingTheirRemoval) {
  Config().appOpenAds.skipDayZero = false;
  CoreHandler::Ins()->Init();
  Await(CoreHandler::Ins()->DoLogin());
  IAPManager::Ins()->Init();
  StartAds();
  IAPManager::Ins()->DoPurchase("com.dedavez.brontel.removeads");
  Run(1);
  // The checkout is still open, and an hour spent there must not end in an advert.
  EXPECT_FALSE(ComeBackAfter(kHour));

  Tap("CheckoutBuyButton");
  // The adverts are turned off while the purchase finishes. Its end may lift only its own
  // suspension, so they stay off until they are turned on again below.
  Ads::SetDisplayable(AdsType::APP_OPEN, false);
  Run(1);
  EXPECT_FALSE(ComeBackAfter(kHour));
  Ads::SetDisplayable(AdsType::APP_OPEN, true);
  EXPECT_TRUE(ComeBackAfter(kHour));
}

TEST_F(AdvertsTest, TheRewardedInterstitialButtonReportsTheRealOutcome) {
  StartAds();
  Node& node = PutOnCanvas("{extends: ui/button, UIRewardInterstitialButton: {}}", "Watch");
  node.Get<UIRewardInterstitialButton>()->showAdsCompleted.Add(Note());
  Tap("Watch");
  // Nothing is answered while the advert is on screen: closing it gives false and claiming it
  // gives true.
  EXPECT_THAT(answers, IsEmpty());
  Close();
  Run(1);
  Tap("Watch");
  WatchToTheEnd();
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(GetClock().timeScale, 1);
}

TEST_F(AdvertsTest, ANativeAdvertCoversItsSlotOnceOneHasLoaded) {
  // Two seconds of loading leave a time in which the slot exists but has no advert to show.
  Script().loadSeconds = 2;
  StartAds();
  Node& slot = PutOnCanvas("{extends: adverts/native_slot, position: [20, 300]}");
  EXPECT_EQ(Sent("native_no_fill"), 1);
  EXPECT_FALSE(slot.FindChild("Background")->IsActive());
  Run(2);
  EXPECT_TRUE(slot.FindChild("Background")->IsActive());
  EXPECT_EQ(ScreenRectOf(*FindNode("Frame")), ScreenRectOf(*slot.FindChild("Content")));

  // The newer slot takes the advert over, and the older one hides its background.
  Node& next = PutOnCanvas("extends: adverts/native_slot");
  EXPECT_FALSE(slot.FindChild("Background")->IsActive());
  // Hiding the older slot must not take the advert away from the newer one.
  slot.SetActive(false);
  Step();
  EXPECT_EQ(ScreenRectOf(*FindNode("Frame")), ScreenRectOf(*next.FindChild("Content")));
  next.SetActive(false);
  Step();
  EXPECT_FALSE(FindNode("Frame"));
}

// On a screen denser than the game draws for, the resolution is scaled down and the advert is placed in the phone's own
// pixels; it must still land on its slot, within the pixel that whole numbers lose.
TEST_F(AdvertsTest, ANativeAdvertCoversItsSlotOnAScaledScreen) {
  StartAds();
  for (const float scale : {0.9375f, 0.5f}) {
    SCOPED_TRACE(scale);
    Display::Current().renderScale = scale;
    *CoreHandler::ScaleFactor = scale;
    Node& slot = PutOnCanvas("{extends: adverts/native_slot, position: [-130, 610], scale: 0.9}");
    Run(1);
    const Rect drawn = ScreenRectOf(*FindNode("Frame"));
    const Rect wanted = ScreenRectOf(*slot.FindChild("Content"));
    EXPECT_NEAR(drawn.min.x, wanted.min.x, 1);
    EXPECT_NEAR(drawn.max.y, wanted.max.y, 1);
    EXPECT_NEAR(drawn.Width(), wanted.Width(), 1);
    EXPECT_NEAR(drawn.Height(), wanted.Height(), 1);
    // The slot goes before the next round, so that FindNode cannot find the Frame of this one.
    slot.Destroy();
    Step();
  }
}

TEST_F(AdvertsTest, TheBridgeDropsMessagesThatDoNotParse) {
  StartAds();
  std::vector<AdsValue> paid;
  NativeAdsEvent::onAdsPaidEvent->Add([&](const AdsValue& value) { paid.push_back(value); });
  // None of the texts below may pass for a reward, so a single call here fails the test.
  NativeAdmob::RewardedInterstitialEvent::OnAdsRewarded->Add([](const std::string&, int) { ADD_FAILURE(); });
  NativeAdmob& bridge = *NativeAdmob::Ins();
  for (const char* text :
       {"", "a_b_1_USD", "a_b_much_USD_2", "a_b_nan_USD_2", "a_b_1_USD_x", "a_b_1234,5_USD_2_more"}) {
    bridge.OnNativeAdPaid(text);
    bridge.OnNativeAdLoaded(text);
    bridge.OnNativeLoadedAdFailed(text);
    bridge.RewardedInterstitial_OnRewarded(text);
  }
  // This failure is well formed and is the only one counted; the six texts above went to the same
  // handler without a trace.
  bridge.OnNativeLoadedAdFailed("1_home");
  Step(2);
  ASSERT_EQ(paid.size(), 1u);
  // The comma is read as a decimal mark: 1234,5 becomes 1234.5 and is divided by a million. The
  // field after the precision is ignored.
  EXPECT_DOUBLE_EQ(paid[0].ValueMicros, 0.0012345);
  EXPECT_EQ(paid[0].PrecisionType, 2);
  EXPECT_EQ(Sent("native_load_failed"), 1);
}

TEST_F(AdvertsTest, ARefusedConsentReachesTheNetworkAndAFailedStartIsLogged) {
  *Ads::levelPlayConsent = [] { return false; };
  Script().starts = false;
  StartAds();
  // The refusal has to be handed over even though the network then fails to start, and after that
  // failure nothing may be loaded.
  EXPECT_EQ(platform::levelplay::Agent::Ins().consent, false);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_THAT(HouseAdverts::Ins().loads, IsEmpty());
}

TEST_F(AdvertsTest, TheWebBridgeAnswersAGraphQueryOnce) {
  const std::string query = "/me?fields=id,name,picture.width(128).height(128)";
  fbig::FBInstantPlugin::Initialize();
  // The second call must not add another receiver, or each reply would arrive twice.
  fbig::FBInstantPlugin::Initialize();
  const auto receivers = FindAllInScene<fbig::FBInstantObject>();
  ASSERT_EQ(receivers.size(), 1u);

  auto profile = fbig::FBInstantPlugin::GetMyProfile();
  // A reply is the query, a bar and the JSON. This one ends after the query, so it is dropped and
  // the request stays open.
  receivers[0]->OnGraphCallbackDone(query);
  EXPECT_FALSE(profile.IsDone());
  receivers[0]->OnGraphCallbackDone(query + R"(|{"name":"Fox","picture":{"data":{"width":128}}}|rest)");
  // The request is already answered, so this late error neither changes the result nor is logged.
  receivers[0]->OnGraphCallbackError(query + "|late");
  EXPECT_EQ(profile.Result()->picture.data.width, 128);

  profile = fbig::FBInstantPlugin::GetMyProfile();
  receivers[0]->OnGraphCallbackError(query + "|refused");
  // An error ends the request with an empty result, and its text goes to the log.
  EXPECT_FALSE(profile.Result());
  EXPECT_THAT(TakeErrors(), ElementsAre("refused"));
}

}  // namespace
}  // namespace korvel
