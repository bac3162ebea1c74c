/*
 * Receives native advert messages by name, logs them and hands them to the shared BridgeMessages
 * functions, which raise the same events as the AdMob bridge does.
 */
#include "monetisation/ads/networks/inactive/native_app_lovin.h"

#include "monetisation/ads/networks/bridge_messages.h"

namespace korvel::ads {

void NativeAppLovin::Register() {
  // The quoted names are the same as those that NativeAdmob registers for its native advert
  // messages.
  RegisterClass<NativeAppLovin>("NativeAppLovin")
      .Operation("OnNativeAdLoaded", &NativeAppLovin::OnNativeAdLoaded)
      .Operation("OnNativeLoadedAdFailed", &NativeAppLovin::OnNativeLoadedAdFailed)
      .Operation("OnNativeAdPaid", &NativeAppLovin::OnNativeAdPaid);
}

void NativeAppLovin::OnFirstFrame() {
  SingletonComponent::OnFirstFrame();
  GetNode().name = "Korvel_NativeAppLovin";
}

void NativeAppLovin::OnNativeAdLoaded(const std::string& type) {
  LogInfo("OnNativeAdLoaded");
  // The event is shared, so its listeners hear this whichever bridge raised it.
  BridgeMessages::RaiseOnMainThread(NativeAdsEvent::OnAdLoaded, type);
}

void NativeAppLovin::OnNativeLoadedAdFailed(const std::string& typeAndPlacement) {
  LogInfo("OnNativeLoadedAdFailed {}", typeAndPlacement);
  BridgeMessages::RaiseNativeLoadFailed(typeAndPlacement);
}

void NativeAppLovin::OnNativeAdPaid(const std::string& paid) {
  LogInfo("OnNativeAdPaid {}", paid);
  BridgeMessages::RaisePaid(NativeAdsEvent::onAdsPaidEvent, paid, "native");
}

}  // namespace korvel::ads
