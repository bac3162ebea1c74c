#include "online/screens/authenticate_node.h"

#include "engine/data/preferences.h"
#include "online/screens/sign_in_by_email_popup.h"
#include "platform/device/apple_sign_in.h"
#include "platform/device/google_sign_in.h"
#include "platform/device/social_platform.h"
#include "platform/http/transport.h"

namespace korvel {
namespace {

// 1 or absent until the first launch has tried its anonymous sign-in.
constexpr std::string_view kFirstAuth = "wqd-first-auth";

void SetShown(Button* button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}

// As the buttons spell them.
std::string_view ProviderName(AuthType type) {
  switch (type) {
    case AuthType::Google:
      return "Google";
    case AuthType::PlayGames:
      return "Play Games";
    case AuthType::Facebook:
      return "Facebook";
    case AuthType::Apple:
      return "Apple";
    case AuthType::GameCenter:
      return "Game Center";
    case AuthType::Anonymous:
      break;
  }
  return "";
}

// Whether the device has a way to ask the provider at all. Facebook never has: the game has no way to ask it.
bool IsOnThisBuild(AuthType type) {
  switch (type) {
    case AuthType::Google:
      return platform::GoogleSignIn::Ins().IsAvailable();
    case AuthType::PlayGames:
    case AuthType::GameCenter:
      return platform::SocialPlatform::Ins().IsAvailable();
    case AuthType::Apple:
      return platform::AppleSignIn::Ins().supported;
    case AuthType::Anonymous:
      return true;
    case AuthType::Facebook:
      break;
  }
  return false;
}

std::string_view FailureTerm(AuthError code, AuthType type) {
  // The server makes no more accounts for this address for a while.
  if (code == AuthError::TooManyRequests)
    return Authenticate::RetryAfter().count() > 0 ? "TXT_SIGN_UP_TOO_MANY" : "TXT_SIGN_UP_TOO_MANY_LATER";
  // The code does not tell: a provider that this build lacks fails as a cancelled sign-in does. Either way it is no
  // matter of the connection.
  return IsOnThisBuild(type) ? "TXT_SIGN_IN_UNAVAILABLE" : "TXT_SIGN_IN_NOT_HERE";
}

}  // namespace

void AuthenticateNode::OnFirstFrame() {
  for (Button* button : {signInAppleButton, gameCenterButton}) SetShown(button, false);
  for (Button* button : {playGamesButton, googleButton, signInByEmailButton}) SetShown(button, true);
  if (!anonymousOnDevice) SetShown(anonymousButton, false);

  const std::pair<Button*, AuthType> providers[] = {
      {gameCenterButton, AuthType::GameCenter}, {signInAppleButton, AuthType::Apple},
      {googleButton, AuthType::Google},         {playGamesButton, AuthType::PlayGames},
      {facebookButton, AuthType::Facebook},     {anonymousButton, AuthType::Anonymous}};
  for (const auto& [button, type] : providers) {
    if (button) button->onClick.Add(this, [this, type] { Login(type); });
  }
  if (signInByEmailButton) signInByEmailButton->onClick.Add(this, &AuthenticateNode::SignInByEmailClick);
}

void AuthenticateNode::OnEnabled() {
  signInMethodsNode->SetActive(true);
  Authenticate::authenticateFailed->Add(this, &AuthenticateNode::OnFailed);
  Authenticate::authenticateSuccess->Add(this, &AuthenticateNode::OnSuccess);
}

void AuthenticateNode::OnDisabled() {
  Authenticate::authenticateFailed->RemoveAllOf(this);
  Authenticate::authenticateSuccess->RemoveAllOf(this);
}

void AuthenticateNode::Show() {
  GetNode().SetActive(true);
  if (renewedNotice) renewedNotice->SetActive(platform::Transport::Ins().IsBackendRenewed());
  if (anonymousOnDevice && autoLoginAnonymous && Preferences::GetInt(kFirstAuth, 1) == 1) {
    Login(AuthType::Anonymous);
    Preferences::SetInt(kFirstAuth, 0);
    Preferences::Save();
  } else if (autoLoginPlayGames) {
    Login(AuthType::PlayGames);
  }
}

void AuthenticateNode::Login(AuthType type) {
  authType = type;
  doAuth();
  signInMethodsNode->SetActive(false);
  Authenticate::Login(type);
}

void AuthenticateNode::SignInByEmailClick() {
  signInMethodsNode->SetActive(false);
  SignInByEmailPopup::Show()->onBack = {this, [this] { signInMethodsNode->SetActive(true); }};
}

void AuthenticateNode::OnSuccess() {
  signInMethodsNode->SetActive(false);
  authSuccess();
}

void AuthenticateNode::OnFailed(AuthError code) {
  if (autoLoginPlayGames && authType == AuthType::PlayGames) return Login(AuthType::Anonymous);
  if (failureText) {
    failureText->SetTerm(std::string(FailureTerm(code, authType)));
    failureText->SetParameter("provider", std::string(ProviderName(authType)));
    failureText->SetParameter("count", std::to_string(Authenticate::RetryAfter().count()));
  }
  signInMethodsNode->SetActive(true);
  authFailed();
}

}  // namespace korvel
