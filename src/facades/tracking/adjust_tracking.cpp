/*
 * Starts the attribution service from the third-party configuration and passes it two kinds of
 * income, AdMob advert revenue and purchases. Init hands over the app token and the environment;
 * the router's money events then call OnAdRevenueAdmob and SendIAPRevenue, which go to the same
 * Attribution instance. Tokens are read from the configuration at each call, and no copy is kept
 * here.
 */
#include "facades/tracking/adjust_tracking.h"

#include "content/config/third_party_config.h"
#include "platform/device/attribution.h"

namespace korvel::tracking {
namespace {

using platform::Attribution;
using platform::AttributionConfig;

const TrackingConfig& Config() { return ThirdPartyConfig::Ins()->trackingConfig; }

}  // namespace

const std::string& AdjustTracking::AppToken() { return Config().androidAdjust.key; }

const std::string& AdjustTracking::AndroidIAPEventToken() { return Config().androidAdjust.iapEventToken; }

const std::string& AdjustTracking::IOSIAPEventToken() { return Config().iosAdjust.iapEventToken; }

void AdjustTracking::Init() {
  Node::Create("Adjust", &GetNode());
  Attribution::Ins().Start({.appToken = AppToken(),
                            .environment = Config().useAdjustSandbox ? AttributionConfig::Environment::Sandbox
                                                                     : AttributionConfig::Environment::Production,
                            .logLevel = AttributionConfig::LogLevel::Info,
                            .sendInBackground = true,
                            .openDeferredDeepLinks = true,
                            .costDataInAttribution = true,
                            .adServices = true,
                            .idfaReading = true,
                            .skAdNetworkAttribution = true});
}

void AdjustTracking::OnAdRevenueAdmob(Text adsSourceName, double eventRevenue, Text revenueCurrency, Text adUnitName,
                                      Text adFormat) {
  // The source moves from first place to fourth here. Source, unit and format are all text, so a
  // swapped pair would still compile and report wrong names.
  Attribution::Ins().TrackAdRevenue({"admob_sdk", eventRevenue, revenueCurrency, adsSourceName, adUnitName, adFormat});
}

void AdjustTracking::SendIAPRevenue(double price, Text currency) {
  // An empty token in the configuration turns purchase reporting off, without a log line.
  if (!AndroidIAPEventToken().empty()) Attribution::Ins().TrackEvent({AndroidIAPEventToken(), price, currency});
}

}  // namespace korvel::tracking
