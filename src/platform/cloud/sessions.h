#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/data/data_tree.h"
#include "platform/cloud/cloud_user.h"
#include "platform/http/http_message.h"

namespace platform {

struct Session {
  // From the answer to a sign-up or a sign-in.
  static Session Of(const engine::DataTree& answer);

  CloudUser user;
  std::string idToken;
  std::string refreshToken;

  FIELDS(Session, (), user, idToken, refreshToken)
};

// Keeps the sessions of this device, and makes calls in their name. Documents and functions need an account, so while
// nobody is signed in they use a hidden, anonymous one. Tasks fail with a CloudError.
class Sessions : public engine::Object {
 public:
  static Sessions& Ins();

  Sessions();

  const std::optional<Session>& SignedIn() const { return signedIn; }
  void SetSignedIn(std::optional<Session> session);

  // In whose name calls are made now: the signed-in user's id, or an empty text for the hidden account.
  std::string Caller() const { return signedIn ? signedIn->user.userId : ""; }

  // Posts JSON with the caller's token, which is renewed if it has expired.
  engine::Task<engine::DataTree> Post(std::string url, std::string json);

  // Gives the signed-in user a new id token. Refused if the session has been ended.
  engine::Task<> RenewSignedIn() { return Renew(Caller()); }

  // "accounts:<operation>" of the account service.
  static engine::Task<engine::DataTree> CallAccounts(std::string operation, engine::DataTree request);

 private:
  std::optional<Session>& SessionOf(const std::string& caller);
  void Store(const std::string& caller);
  engine::Task<HttpResult> Send(std::string caller, HttpRequest request);
  engine::Task<> Renew(std::string caller);
  engine::Task<> CreateHidden();

  std::optional<Session> signedIn;
  std::optional<Session> hidden;
  engine::Task<> creatingHidden;
};

// What the cloud client keeps in the save store begins so. The embedded back end and each host know nothing of each
// other's accounts, so what is kept for one waits untouched, and unseen, while the game plays on another.
std::string CloudIdentifier(std::string_view name);

}  // namespace platform
