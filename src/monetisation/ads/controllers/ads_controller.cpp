#include "monetisation/ads/controllers/ads_controller.h"

#include "engine/data/preferences.h"
#include "monetisation/ads/ads.h"
#include "platform/device/analytics.h"

namespace korvel::ads {
namespace {

int OrderOf(const AdsDisplayer* displayer) { return displayer->config.order; }

}  // namespace

void AdsController::AddDisplayer(AdsDisplayer& displayer) {
  const auto forward = [&](Event<>& event, void (AdsController::*handler)(AdsDisplayer&)) {
    event.Add(this, [this, handler, &displayer] { (this->*handler)(displayer); });
  };
  forward(displayer.onAdsLoaded, &AdsController::OnAdsLoaded);
  forward(displayer.onAdsShow, &AdsController::OnAdsShow);
  forward(displayer.onAdsShowFailed, &AdsController::OnAdsShowFailed);
  forward(displayer.onAdsShowCompleted, &AdsController::OnAdsShowComplete);
  forward(displayer.onAdsClicked, &AdsController::OnAdsClicked);
  forward(displayer.onAdsCancel, &AdsController::OnAdsCancel);
  forward(displayer.onAdsHide, &AdsController::OnAdsHide);
  displayer.onAdsLoadFailed.Add(
      this, [this, &displayer](int code, const std::string& message) { OnAdsLoadFailed(displayer, code, message); });
  displayers.insert(std::ranges::upper_bound(displayers, OrderOf(&displayer), {}, OrderOf), &displayer);
}

AdsDisplayer* AdsController::AvailableDisplayer() const {
  const auto found = std::ranges::find_if(displayers, &AdsDisplayer::AdsAvailable);
  return found == displayers.end() ? nullptr : *found;
}

AdsDisplayer* AdsController::FindAdDisplayer(AdsNetworkID networkId) const {
  const auto found = std::ranges::find(displayers, networkId, &AdsDisplayer::NetworkID);
  return found == displayers.end() ? nullptr : *found;
}

void AdsController::OnAdsLoaded(AdsDisplayer& displayer) { Ads::Notify(displayer.type); }

void AdsController::OnAdsShow(AdsDisplayer& displayer) { Ads::Notify(displayer.type); }

void AdsController::BeginShowing(AdsDisplayer& displayer) {
  displayer.Show();
  onAdsShow(displayer);
  isShowing = true;
}

void AdsController::EndShowing(AdsDisplayer& displayer) {
  onAdsHide(displayer);
  isShowing = false;
}

AdsDisplayer* AdsController::EnableHighestDisplayer() {
  if (displayers.empty()) return nullptr;
  AdsDisplayer* highest = *std::ranges::max_element(displayers, {}, OrderOf);
  highest->enabled = true;
  return highest;
}

void AdsController::CountShown(std::string_view preferenceKey, std::string_view userProperty) {
  const int count = Preferences::GetInt(preferenceKey) + 1;
  Preferences::SetInt(preferenceKey, count);
  platform::Analytics::Ins().SetUserProperty(userProperty, std::to_string(count));
}

}  // namespace korvel::ads
