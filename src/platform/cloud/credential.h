#pragma once

#include <string>

#include "platform/http/http_message.h"

namespace platform {

// Proof of who the user is, as one provider gives it.
struct Credential {
  static Credential Email(std::string email, std::string password);
  static Credential Google(std::string idToken);
  static Credential PlayGames(std::string serverCode);
  static Credential GameCenter(std::string playerId);
  static Credential OAuth(std::string providerId, std::string idToken, std::string rawNonce, std::string accessToken);

  bool IsEmail() const { return providerId == "password"; }

  std::string providerId;
  // Under the names that the account service gives them.
  HttpFields secrets;
};

}  // namespace platform
