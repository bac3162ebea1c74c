/*
 * Registers the online components by name, together with the UI classes, which go first.
 * AuthenticateNode also gets four named operations, each bound to one of its methods.
 */
#include "online/classes.h"

#include "online/auth/sign_in_with_apple_helper.h"
#include "online/leaderboard/kept_score_reports.h"
#include "online/promotion/ui_game_selection.h"
#include "online/screens/authenticate_node.h"
#include "online/screens/change_password_popup.h"
#include "online/screens/create_account_popup.h"
#include "online/screens/forgot_password_popup.h"
#include "online/screens/sign_in_by_email_popup.h"
#include "ui/classes.h"

namespace korvel {

void RegisterOnlineClasses() {
  RegisterUiClasses();

  RegisterClass<AppleAuthUpdater>("AppleAuthUpdater");
  // The strings are independent of the C++ names. Renaming a method leaves its registered name as
  // it was, and anything that looks the operation up by name depends on that string.
  RegisterClass<AuthenticateNode>("AuthenticateNode")
      .Operation("Show", &AuthenticateNode::Show)
      .Operation("Login", &AuthenticateNode::Login)
      .Operation("DisableAutoAnonymousLogin", &AuthenticateNode::DisableAutoAnonymousLogin)
      .Operation("SignInByEmailClick", &AuthenticateNode::SignInByEmailClick);
  RegisterClass<ChangePasswordPopup>("ChangePasswordPopup");
  RegisterClass<KeptScoreReports>("KeptScoreReports");
  RegisterClass<CreateAccountPopup>("CreateAccountPopup");
  RegisterClass<ForgotPasswordPopup>("ForgotPasswordPopup");
  // No include above is named after InfoPopup, so its declaration arrives through one of the other
  // headers; take care when removing any.
  RegisterClass<InfoPopup>("InfoPopup");
  RegisterClass<SignInByEmailPopup>("SignInByEmailPopup");

  RegisterClass<UIGameRankPoint>("UIGameRankPoint");
  RegisterClass<UIGameSelection>("UIGameSelection");
  RegisterClass<UIGameSelectionInfo>("UIGameSelectionInfo");
}

}  // namespace korvel
