#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

  const std::optional<Session>& SignedIn() const { return signedIn.session; }
  void SetSignedIn(std::optional<Session> session);

  // In whose name calls are made now: the signed-in user's id, or an empty text for the hidden account.
  std::string Caller() const { return signedIn.session ? signedIn.session->user.userId : ""; }

  // Posts JSON with the caller's token, which is renewed if it has expired.
  engine::Task<engine::DataTree> Post(std::string url, std::string json);

  // Gives the signed-in user a new id token. Refused if the session has been ended.
  engine::Task<> RenewSignedIn() { return Renew(Caller()); }

  // After the server refused the signed-in session, which it had not issued: signs in with the next session that this
  // host's other servers keep, if there is one. Nothing is dropped.
  bool BorrowAnotherSignIn();

  // "accounts:<operation>" of the account service.
  static engine::Task<engine::DataTree> CallAccounts(std::string operation, engine::DataTree request);

 private:
  struct Kept {
    std::optional<Session> session;
    // Where it was found when this server has none of its own; empty when it is this server's.
    std::string borrowedFrom;
    // Where the others of this host are kept that have not been tried, the next last.
    std::vector<std::string> others;
  };

  static Kept Load(std::string_view entry);
  static bool BorrowNext(Kept& kept);
  Kept& KeptOf(const std::string& caller);
  std::optional<Session>& SessionOf(const std::string& caller) { return KeptOf(caller).session; }
  void Store(const std::string& caller);
  engine::Task<HttpResult> Send(std::string caller, HttpRequest request);
  engine::Task<> Renew(std::string caller);
  engine::Task<> CreateHidden();

  Kept signedIn;
  Kept hidden;
  engine::Task<> creatingHidden;
};

// What the cloud client keeps in the save store begins so. The embedded back end and each host know nothing of each
// other's accounts, so what is kept for one waits untouched, and unseen, while the game plays on another.
std::string CloudIdentifier(std::string_view name);

}  // namespace platform
