#include "platform/cloud/credential.h"

namespace platform {

Credential Credential::Email(std::string email, std::string password) {
  return {"password", {{"email", std::move(email)}, {"password", std::move(password)}}};
}

Credential Credential::Google(std::string idToken) { return {"google.com", {{"id_token", std::move(idToken)}}}; }

Credential Credential::PlayGames(std::string serverCode) {
  return {"playgames.google.com", {{"code", std::move(serverCode)}}};
}

Credential Credential::GameCenter(std::string playerId) {
  return {"gc.apple.com", {{"playerId", std::move(playerId)}}};
}

Credential Credential::OAuth(std::string providerId, std::string idToken, std::string rawNonce,
                             std::string accessToken) {
  return {std::move(providerId),
          {{"id_token", std::move(idToken)}, {"nonce", std::move(rawNonce)}, {"access_token", std::move(accessToken)}}};
}

}  // namespace platform
