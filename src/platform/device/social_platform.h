#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"

namespace platform {

struct SocialUser {
  std::string id;
  std::string userName;
};

// The device's gaming account: Game Center, or Play Games once that is activated. Unavailable, unless `account` is set.
struct SocialPlatform {
  static SocialPlatform& Ins();

  bool IsAvailable() const { return account.has_value(); }
  void ActivatePlayGames(std::string webClientId) { playGamesClientId = std::move(webClientId); }
  // On success there is a `localUser`.
  engine::Task<bool> Authenticate();
  // The code with which a server may act for the local user of Play Games; empty without one.
  engine::Task<std::string> RequestServerSideAccess() const;

  std::optional<SocialUser> localUser;
  std::optional<std::string> playGamesClientId;
  std::optional<SocialUser> account;
  std::string serverCode;
};

}  // namespace platform
