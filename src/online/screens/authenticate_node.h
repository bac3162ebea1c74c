#pragma once

#include "engine/controls/button.h"
#include "engine/draw/label.h"
#include "online/auth/authenticate.h"

namespace korvel {

// The sign-in screen: a button for each provider, any of which may be left out.
class AuthenticateNode : public Component {
 public:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Activates the screen and starts the automatic sign-in, if one is due.
  void Show();
  void Login(AuthType type);
  void DisableAutoAnonymousLogin() { autoLoginAnonymous = false; }
  void SignInByEmailClick();

  SceneEvent<> doAuth;
  SceneEvent<> authFailed;
  SceneEvent<> authSuccess;

 private:
  void OnSuccess();
  void OnFailed(AuthError code);

  bool autoLoginGameCenter = false;
  Ref<Button> gameCenterButton;
  Ref<Button> signInAppleButton;
  // Tries Play Games at once, and goes on anonymously if that fails.
  bool autoLoginPlayGames = false;
  Ref<Button> playGamesButton;
  Ref<Button> googleButton;
  Ref<Button> facebookButton;
  Ref<Button> signInByEmailButton;
  Ref<Button> anonymousButton;
  bool anonymousOnDevice = false;
  // On the very first launch only.
  bool autoLoginAnonymous = false;
  // Holds the buttons; hidden while a sign-in runs.
  Ref<Node> signInMethodsNode;
  // Says why the player must sign in again, when the game's own back end has lost their account.
  Ref<Node> renewedNotice;
  // Says why a sign-in failed.
  Ref<Label> failureText;
  AuthType authType = AuthType::Anonymous;

  FIELDS(AuthenticateNode, (Component), autoLoginGameCenter, gameCenterButton, signInAppleButton, autoLoginPlayGames,
         playGamesButton, googleButton, facebookButton, signInByEmailButton, anonymousButton, anonymousOnDevice,
         autoLoginAnonymous, signInMethodsNode, renewedNotice, failureText, doAuth, authFailed, authSuccess)
};

}  // namespace korvel
