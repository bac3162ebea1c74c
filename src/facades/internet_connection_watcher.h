#pragma once

#include <functional>

#include "core/singleton_component.h"

namespace korvel {

// Knows whether the device is online, from the network's state and a probe of a web page, and announces each change.
class InternetConnectionWatcher : public SingletonComponent<InternetConnectionWatcher> {
 public:
  static inline const WorldLocal<Event<>> OnNoConnection;
  static inline const WorldLocal<Event<>> OnHaveConnection;
  // While this is set and answers false, nothing is checked.
  static inline const WorldLocal<std::function<bool()>> ShouldCheckInternet;

  // Probes now.
  static Task<bool> CheckInternet();
  static bool InternetReachable();
  bool HaveInternet() const { return haveInternet; }

  void OnAttached() override;
  void OnLateFrame() override;

 private:
  bool CheckReachability();
  Task<bool> DoPing();
  void HandleResult(bool online);

  // In scaled seconds.
  float pingInterval = 5;
  float checkReachableInterval = 2;
  double checkByPingTime = 0;
  double internetReachableCheckingTime = 0;
  bool haveInternet = true;

  FIELDS(InternetConnectionWatcher, (SingletonComponent), pingInterval, checkReachableInterval)
};

}  // namespace korvel
