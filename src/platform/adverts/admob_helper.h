#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "platform/device/java_bridge.h"

namespace platform {

class Overlay;

// Stands in for the Java class that drives AdMob. It loads and reloads app-open and native adverts by itself, and
// answers with messages to a node.
class AdmobHelper : public engine::Object {
 public:
  static constexpr const char* kClassName = "com.dedavez.admob.AdmobAdsHelper";
  static constexpr const char* kReceiverName = "Korvel_NativeAdmob";

  static void DefineMethods(JavaBridge& bridge);

  AdmobHelper();
  ~AdmobHelper() override;

 private:
  struct Slot {
    std::string unitId;
    bool loaded = false;
  };
  struct NativeSlot : Slot {
    std::unique_ptr<Overlay> view;
  };

  void Init(const JavaArguments& arguments);
  void SetDelayRefresh(const JavaArguments& arguments);
  void InitAppOpenAd(const JavaArguments& arguments);
  void InitNativeAds(const JavaArguments& arguments);
  void ShowNativeAds(const JavaArguments& arguments);
  void HideNativeAds(const JavaArguments& arguments);

  engine::Task<> LoadAppOpenAd();
  engine::Task<> ShowAppOpenAds();
  engine::Task<> LoadRewardedInterstitial(std::string unitId);
  engine::Task<> ShowRewardedInterstitial();
  engine::Task<> LoadNativeAd(int type);

  int retrySeconds = 0;  // After a load without fill.
  Slot appOpen;
  Slot rewardedInterstitial;
  std::array<NativeSlot, 2> natives;  // Small and medium.
};

}  // namespace platform
