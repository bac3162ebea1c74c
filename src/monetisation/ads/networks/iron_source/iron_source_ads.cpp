/*
 * Drives the LevelPlay agent and builds displayers for banners, interstitials and rewarded
 * adverts. Init sets the privacy values, subscribes to the agent and starts it. The agent's
 * success event leads to CompleteInit, and its impression data goes to tracking with the revenue.
 */
#include "monetisation/ads/networks/iron_source/iron_source_ads.h"

#include "facades/tracking/tracking_manager.h"
#include "monetisation/ads/ads.h"
#include "monetisation/ads/networks/iron_source/iron_source_banner.h"
#include "monetisation/ads/networks/iron_source/iron_source_full_screen.h"

namespace korvel::ads {
namespace {

using platform::levelplay::Agent;

// Tells each mediated network, in its own words, that the game is not directed at children.
constexpr std::pair<const char*, const char*> kPrivacyMetaData[] = {
    {"is_child_directed", "false"},    {"do_not_sell", "false"},  {"BidMachine_COPPA", "false"},
    {"Chartboost_Coppa", "false"},     {"AdMob_TFCD", "false"},   {"AdMob_TFUA", "false"},
    {"DT_IsChild", "false"},           {"DT_COPPA", "false"},     {"HyprMX_ageRestricted", "false"},
    {"InMobi_AgeRestricted", "false"}, {"Vungle_coppa", "false"}, {"Mintegral_COPPA", "false"},
    {"Moloco_COPPA", "false"},         {"Pangle_COPPA", "0"},     {"VideoNetwork_coppa", "false"},
    {"Yandex_COPPA", "false"}};

// Runs before the agent's Init, so that consent and metadata are in place when the SDK starts.
void SetPrivacy(Agent& agent) {
  const auto& askConsent = *Ads::levelPlayConsent;
  // Consent counts as given when no callback is set and also when the callback returns no answer;
  // only an explicit false withholds it.
  agent.consent = askConsent ? askConsent().value_or(true) : true;
  agent.tracksNetworkState = true;
  for (const auto& [key, value] : kPrivacyMetaData) agent.SetMetaData(key, value);
}

void ReportImpression(const platform::levelplay::ImpressionData& impression) {
  LogInfo("IronSourceEvents_onImpressionSuccessEvent");
  // An impression without a revenue figure is reported as 0 USD.
  TrackingManager::OnAdsImpress("ironSource", "ironsrc", impression.adNetwork, impression.instanceName,
                                impression.adUnit, "USD", impression.revenue.value_or(0));
}

}  // namespace

IronSourceAds::IronSourceAds(AdsNetworkConfig config) : AdsNetwork(std::move(config)) {
  // Subscribed at construction and not in Init, so pauses are passed on even before the network is
  // started.
  Ads::onApplicationPause->Add(this, [](bool paused) { Agent::Ins().OnApplicationPause(paused); });
}

void IronSourceAds::Init() {
  Agent& agent = Agent::Ins();
  SetPrivacy(agent);
  // The listeners go on before the agent's Init, whose outcome they report.
  agent.onInitSuccess.Add(this, &IronSourceAds::OnInitSuccess);
  // A failure is only logged; CompleteInit is reached through the success event alone.
  agent.onInitFailed.Add(this, [](const std::string& message) { LogError("{}", message); });
  agent.onImpressionDataReady.Add(this, &ReportImpression);
  agent.Init(config.PlatformConfig().sdkKey, "", {platform::levelplay::AdFormat::Rewarded});
  if (*Ads::DebugMode) {
    agent.SetMetaData("is_test_suite", "enable");
    agent.ValidateIntegration();
    agent.adaptersDebug = true;
  }
}

void IronSourceAds::OnInitSuccess() {
  // The test suite opens only when debug mode and showTestSuite are both on, and the start
  // completes either way.
  if (*Ads::DebugMode && Ads::Config().showTestSuite) Agent::Ins().LaunchTestSuite();
  CompleteInit();
}

std::unique_ptr<AdsDisplayer> IronSourceAds::CreateAdsDisplayer(AdsType type, const DisplayConfig& display) {
  switch (type) {
    case AdsType::BANNER:
      return std::make_unique<IronSourceBanner>(*this, display);
    case AdsType::INTERSTITIAL:
      return std::make_unique<IronSourceInterstitial>(*this, display);
    case AdsType::REWARDED:
      return std::make_unique<IronSourceRewardAds>(*this, display);
    default:
      ThrowNoCreator("USE_IRONSRC_ADS", type);
  }
}

}  // namespace korvel::ads
