#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace platform {

// One way in which an account can be signed in to.
struct ProviderInfo {
  // "password" for an e-mail address and password.
  std::string providerId;
  std::string displayName;
  std::string photoUrl;

  FIELDS(ProviderInfo, (), providerId, displayName, photoUrl)
};

struct CloudUser {
  bool IsAnonymous() const { return providers.empty(); }

  std::string userId;
  std::string displayName;
  std::string photoUrl;
  std::string email;
  bool emailVerified = false;
  std::vector<ProviderInfo> providers;

  FIELDS(CloudUser, (), userId, displayName, photoUrl, email, emailVerified, providers)
};

}  // namespace platform
