/*
 * Signs in by copying `account` into `localUser` after a frame. Without an account this also
 * clears an earlier user, and from then on the server code is withheld.
 */
#include "platform/device/social_platform.h"

#include "engine/async/waits.h"
#include "engine/world_local.h"

namespace platform {

SocialPlatform& SocialPlatform::Ins() { return engine::Local<SocialPlatform>(); }

engine::Task<bool> SocialPlatform::Authenticate() {
  co_await engine::NextFrame();
  localUser = account;
  co_return localUser.has_value();
}

engine::Task<std::string> SocialPlatform::RequestServerSideAccess() const {
  co_await engine::NextFrame();
  co_return localUser ? serverCode : "";
}

}  // namespace platform
