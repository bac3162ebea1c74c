#pragma once

#include "facades/boot_step.h"
#include "platform/cloud/cloud_user.h"

namespace korvel {

// Gives the player an id: that of the signed-in account or, under a profile without sign-in, one made on the device.
class AuthenticateUser : public BootStep {
 public:
  static void CreateOfflineUser();
  static bool CheckUserHavePassword();

  std::string ToString() const override { return "Authenticate User"; }

  // Shows the sign-in screen.
  SceneEvent<> requireAuthEvent;

 protected:
  void OnStep() override;

 private:
  Task<> DoFirebaseAuthenticate();
  Task<> DoAuth();
  void OnAuthenticateFailed();
  void RequireAuth();
  void OnAuthenticateSuccess(const platform::CloudUser& user);

  FIELDS(AuthenticateUser, (BootStep), requireAuthEvent)
};

}  // namespace korvel
