/*
 * Watches the connection with two timers: one looks at the network's state, the other sends a
 * request to the probe page. Both results go to HandleResult, which raises an event only when the
 * answer differs from the last one.
 */
#include "facades/internet_connection_watcher.h"

#include <utility>

#include "platform/http/transport.h"
#include "platform/settings.h"

namespace korvel {

Task<bool> InternetConnectionWatcher::CheckInternet() { return Ins()->DoPing(); }

bool InternetConnectionWatcher::InternetReachable() { return platform::Transport::Ins().IsNetworkUp(); }

void InternetConnectionWatcher::OnAttached() {
  SingletonComponent::OnAttached();
  checkByPingTime = internetReachableCheckingTime = ScaledTime();
}

void InternetConnectionWatcher::OnLateFrame() {
  if (*ShouldCheckInternet && !(*ShouldCheckInternet)()) return;
  if (CheckReachability() && ScaledTime() >= checkByPingTime) DoPing();
}

bool InternetConnectionWatcher::CheckReachability() {
  // Between two looks the answer is true, which leaves it to the ping's own timer whether to
  // probe.
  if (ScaledTime() < internetReachableCheckingTime) return true;
  internetReachableCheckingTime = ScaledTime() + checkReachableInterval;
  const bool reachable = InternetReachable();
  HandleResult(reachable);
  return reachable;
}

Task<bool> InternetConnectionWatcher::DoPing() {
  constexpr int kTooManyRequests = 429;
  // Moved on before the wait, so that the next frames do not each send another request.
  checkByPingTime = ScaledTime() + pingInterval;
  const platform::HttpResult result =
      co_await platform::Transport::Ins().Send({.url = platform::Settings::Ins().probeUrl});
  // A refusal for too many requests still comes from a server, so the device is online.
  const bool online = result.Succeeded() || result.status == kTooManyRequests;
  HandleResult(online);
  co_return online;
}

void InternetConnectionWatcher::HandleResult(bool online) {
  if (std::exchange(haveInternet, online) != online) (online ? *OnHaveConnection : *OnNoConnection)();
}

}  // namespace korvel
