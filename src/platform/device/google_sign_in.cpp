/*
 * Reads `account` one frame into the sign-in, so an account set or removed during the wait decides
 * the outcome; a failure leaves `signedIn` unchanged.
 */
#include "platform/device/google_sign_in.h"

#include "engine/async/waits.h"
#include "engine/world_local.h"

namespace platform {

GoogleSignIn& GoogleSignIn::Ins() { return engine::Local<GoogleSignIn>(); }

engine::Task<GoogleUser> GoogleSignIn::SignIn() {
  co_await engine::NextFrame();
  if (!account) throw GoogleSignInError("ApiNotConnected", "Google Sign-In is not available on this device");
  signedIn = true;
  co_return *account;
}

}  // namespace platform
