#pragma once

#include <memory>
#include <string>

#include "platform/adverts/level_play.h"

namespace platform {
class Overlay;
}

namespace platform::levelplay {

struct AdInfo {
  std::string adUnitId;
  std::string placementName;
};

// One ad unit. A load ends in `onLoaded` or `onLoadFailed`; one that is asked for meanwhile is ignored.
class Ad : public engine::Object {
 public:
  engine::Task<> LoadAd();

  engine::Event<const AdInfo&> onLoaded;
  engine::Event<const AdError&> onLoadFailed;

 protected:
  Ad(std::string adUnitId, AdFormat format) : info{std::move(adUnitId), ""}, format(format) {}

  virtual void Arrive() = 0;
  void ReportImpression() const;

  AdInfo info;
  const AdFormat format;

 private:
  bool loading = false;
};

// A showing is displayed, [clicked], [rewarded], closed; or else display-failed alone, and the advert stays loaded.
class FullScreenAd : public Ad {
 public:
  FullScreenAd(std::string adUnitId, AdFormat format) : Ad(std::move(adUnitId), format) {}

  engine::Task<> ShowAd(std::string placementName = "");

  engine::Event<const AdInfo&> onDisplayed;
  engine::Event<const AdError&> onDisplayFailed;
  engine::Event<const AdInfo&> onClicked;
  engine::Event<const AdInfo&> onRewarded;
  engine::Event<const AdInfo&> onClosed;

 private:
  void Arrive() override { loaded = true; }

  bool loaded = false;
};

// A strip of the standard height at the bottom of the screen, whatever the safe area. Every load shows it.
class BannerAd : public Ad {
 public:
  explicit BannerAd(std::string adUnitId);
  ~BannerAd() override;

  void ShowAd();
  void HideAd();

 private:
  void Arrive() override;

  bool loaded = false;
  std::unique_ptr<Overlay> strip;
};

}  // namespace platform::levelplay
