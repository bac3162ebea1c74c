#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "monetisation/ads/ads_displayer.h"

namespace korvel::ads {

// The rules of one advert format, and the displayers that serve it.
class AdsController : public Object {
 public:
  using AdsControllerEvent = Event<AdsDisplayer&>;

  explicit AdsController(AdsType type) : type(type) {}

  // Once all controllers exist, before any has a displayer.
  virtual void Init() {}
  virtual void AddDisplayer(AdsDisplayer& displayer);
  // After the last displayer.
  virtual void OnAllSet() {}
  virtual void ShowAds() = 0;
  virtual void HideAds() {}
  virtual Vec2 DisplaySize() const { return {}; }

  // Of a banner: whether one is wanted.
  bool IsShowing() const { return isShowing; }
  bool AdsAvailable() const { return AvailableDisplayer() != nullptr; }
  // Of those with an advert, the one of the lowest order.
  AdsDisplayer* AvailableDisplayer() const;
  AdsDisplayer* FindAdDisplayer(AdsNetworkID networkId) const;

  const AdsType type;
  bool displayable = true;  // The game's switch.
  bool enabled = true;      // The level gate.
  AdsControllerEvent onAdsShow;
  AdsControllerEvent onAdsHide;

 protected:
  virtual void OnAdsLoaded(AdsDisplayer& displayer);
  virtual void OnAdsLoadFailed(AdsDisplayer& /*displayer*/, int /*code*/, const std::string& /*message*/) {}
  virtual void OnAdsShow(AdsDisplayer& displayer);
  virtual void OnAdsShowFailed(AdsDisplayer& /*displayer*/) {}
  virtual void OnAdsShowComplete(AdsDisplayer& /*displayer*/) {}
  virtual void OnAdsClicked(AdsDisplayer& /*displayer*/) {}
  virtual void OnAdsCancel(AdsDisplayer& /*displayer*/) {}
  virtual void OnAdsHide(AdsDisplayer& /*displayer*/) {}

  void BeginShowing(AdsDisplayer& displayer);
  void EndShowing(AdsDisplayer& displayer);
  // Enables the displayer of the highest order, for the formats that use only one.
  AdsDisplayer* EnableHighestDisplayer();
  // Counts a shown advert on this device, and tells analytics the total.
  static void CountShown(std::string_view preferenceKey, std::string_view userProperty);

  bool isShowing = false;

 private:
  std::vector<AdsDisplayer*> displayers;  // By ascending order.
};

}  // namespace korvel::ads
