#include "platform/adverts/level_play_ads.h"

#include "engine/async/waits.h"
#include "platform/adverts/house_adverts.h"
#include "platform/overlay.h"

namespace platform::levelplay {
namespace {

constexpr int kNoFill = 1;
constexpr int kCannotDisplay = 2;

const char* NameOf(AdFormat format) {
  if (format == AdFormat::Banner) return "banner";
  return format == AdFormat::Interstitial ? "interstitial" : "rewarded_video";
}

}  // namespace

engine::Task<> Ad::LoadAd() {
  if (std::exchange(loading, true)) co_return;
  const bool filled = co_await HouseAdverts::Ins().Load(info.adUnitId);
  loading = false;
  if (filled) {
    Arrive();
    onLoaded(info);
  } else {
    onLoadFailed({info.adUnitId, kNoFill, "No fill"});
  }
}

void Ad::ReportImpression() const {
  Agent::Ins().onImpressionDataReady({HouseAdverts::kSourceName, info.adUnitId, NameOf(format), std::nullopt});
}

engine::Task<> FullScreenAd::ShowAd(std::string placementName) {
  co_await engine::NextFrame();
  HouseAdverts& house = HouseAdverts::Ins();
  if (!loaded || !house.CanPlay()) {
    onDisplayFailed({info.adUnitId, kCannotDisplay, "The advert cannot be displayed"});
    co_return;
  }
  loaded = false;
  info.placementName = std::move(placementName);
  const auto kind = format == AdFormat::Rewarded ? FullScreenFormat::Rewarded : FullScreenFormat::Interstitial;
  const engine::Task<bool> playing = house.Play(kind, {this, [this] { onClicked(info); }});
  // The advert is on screen now, so it must reach its close whatever a handler does.
  onDisplayed.RaiseGuarded("A displayed advert", info);
  engine::Guarded("An impression", [this] { ReportImpression(); });
  if (co_await playing) onRewarded(info);
  onClosed(info);
}

BannerAd::BannerAd(std::string adUnitId) : Ad(std::move(adUnitId), AdFormat::Banner) {}

BannerAd::~BannerAd() = default;

void BannerAd::ShowAd() {
  if (loaded && !strip) strip = std::make_unique<Overlay>("adverts/banner");
}

void BannerAd::HideAd() { strip.reset(); }

void BannerAd::Arrive() {
  loaded = true;
  ShowAd();
  ReportImpression();
}

}  // namespace platform::levelplay
