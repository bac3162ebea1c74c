#include "platform/cloud/auth.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/sessions.h"

namespace platform::Auth {
namespace {

using engine::DataTree;
using engine::Task;

// The server's reasons begin with one of these.
constexpr std::pair<std::string_view, AuthError> kReasons[] = {
    {"EMAIL_EXISTS", AuthError::EmailAlreadyInUse},
    {"EMAIL_NOT_FOUND", AuthError::UserNotFound},
    {"INVALID_EMAIL", AuthError::InvalidEmail},
    {"MISSING_EMAIL", AuthError::InvalidEmail},
    {"INVALID_PASSWORD", AuthError::WrongPassword},
    {"INVALID_LOGIN_CREDENTIALS", AuthError::WrongPassword},
    {"MISSING_PASSWORD", AuthError::WrongPassword},
    {"WEAK_PASSWORD", AuthError::WeakPassword},
    {"OPERATION_NOT_ALLOWED", AuthError::OperationNotAllowed},
    {"PROVIDER_ALREADY_LINKED", AuthError::ProviderAlreadyLinked},
    {"TOKEN_EXPIRED", AuthError::SessionExpired},
    {"INVALID_REFRESH_TOKEN", AuthError::SessionExpired},
    {"USER_NOT_FOUND", AuthError::SessionExpired},
    {"TOO_MANY_ATTEMPTS_TRY_LATER", AuthError::TooManyRequests},
};

AuthError CodeOf(const CloudError& error) {
  for (const auto& [reason, code] : kReasons) {
    if (std::string_view(error.what()).starts_with(reason)) return code;
  }
  return error.IsUnavailable() ? AuthError::NetworkRequestFailed : AuthError::Failure;
}

template <class T>
Task<T> WithAuthErrors(Task<T> task) {
  try {
    co_return co_await task;
  } catch (const CloudError& error) {
    throw AuthException(CodeOf(error), error.what(), error.retryAfter);
  }
}

Task<DataTree> Call(std::string operation, DataTree request) {
  return WithAuthErrors(Sessions::CallAccounts(std::move(operation), std::move(request)));
}

const Session& RequireSession() {
  const std::optional<Session>& session = Sessions::Ins().SignedIn();
  if (!session) throw AuthException(AuthError::NoSignedInUser, "Nobody is signed in");
  return *session;
}

// An answer that arrives after its user has signed out must not sign that user in again.
void ReplaceSession(Session session) {
  if (RequireSession().user.userId != session.user.userId)
    throw AuthException(AuthError::UserMismatch, "That is not the signed-in user");
  Sessions::Ins().SetSignedIn(std::move(session));
}

// These calls are rare, so each gets a fresh token rather than a second attempt.
Task<DataTree> CallAsUser(std::string operation, DataTree request) {
  request.Set("idToken", co_await IdToken(true));
  co_return co_await Call(std::move(operation), std::move(request));
}

std::string TextOf(const DataTree& map, std::string_view key) { return map[key].IsText() ? map[key].AsText() : ""; }

Task<Session> WithProfile(Session session) {
  const DataTree answer = co_await Call("lookup", DataTree::MakeMap({{"idToken", session.idToken}}));
  const DataTree& user = answer.At("users").Items().at(0);
  session.user = {TextOf(user, "localId"), TextOf(user, "displayName"), TextOf(user, "photoUrl"), TextOf(user, "email"),
                  user["emailVerified"] == DataTree(true)};
  for (const DataTree& provider : user["providerUserInfo"].Items()) {
    session.user.providers.push_back(
        {TextOf(provider, "providerId"), TextOf(provider, "displayName"), TextOf(provider, "photoUrl")});
  }
  co_return session;
}

DataTree RequestOf(const Credential& credential) {
  DataTree request = DataTree::MakeMap({{"returnSecureToken", true}});
  if (credential.IsEmail()) {
    for (const auto& [name, secret] : credential.secrets) request.Set(name, secret);
    return request;
  }
  HttpFields proof = credential.secrets;
  proof.emplace_back("providerId", credential.providerId);
  request.Set("postBody", backend::EncodeForm(proof));
  request.Set("requestUri", "http://localhost");
  return request;
}

Task<Session> OpenSession(Task<DataTree> call) { co_return co_await WithProfile(Session::Of(co_await call)); }

Task<Session> Prove(const Credential& credential) {
  return OpenSession(Call(credential.IsEmail() ? "signInWithPassword" : "signInWithIdp", RequestOf(credential)));
}

Task<CloudUser> SignInTo(Task<Session> session) {
  Sessions::Ins().SetSignedIn(co_await session);
  co_return RequireSession().user;
}

Task<CloudUser> ContinueWith(Task<Session> session) {
  ReplaceSession(co_await session);
  co_return RequireSession().user;
}

}  // namespace

std::optional<CloudUser> CurrentUser() {
  const std::optional<Session>& session = Sessions::Ins().SignedIn();
  return session ? std::optional(session->user) : std::nullopt;
}

Task<CloudUser> SignInAnonymously() {
  if (const auto user = CurrentUser(); user && user->IsAnonymous()) {
    co_await engine::NextFrame();
    co_return *user;
  }
  Sessions::Ins().SetSignedIn(Session::Of(co_await Call("signUp", DataTree::MakeMap({{"returnSecureToken", true}}))));
  co_return RequireSession().user;
}

Task<CloudUser> SignIn(Credential credential) { return SignInTo(Prove(credential)); }

Task<CloudUser> CreateUser(std::string email, std::string password) {
  return SignInTo(OpenSession(Call("signUp", RequestOf(Credential::Email(std::move(email), std::move(password))))));
}

void SignOut() { Sessions::Ins().SetSignedIn(std::nullopt); }

Task<> SendPasswordResetEmail(std::string email) {
  co_await Call("sendOobCode", DataTree::MakeMap({{"requestType", "PASSWORD_RESET"}, {"email", email}}));
}

Task<std::vector<std::string>> FetchSignInMethods(std::string email) {
  const DataTree answer =
      co_await Call("createAuthUri", DataTree::MakeMap({{"identifier", email}, {"continueUri", "http://localhost"}}));
  std::vector<std::string> methods;
  for (const DataTree& method : answer["signinMethods"].Items()) methods.push_back(method.AsText());
  co_return methods;
}

Task<> Reload() {
  for (bool checked = false; !checked;) {
    const std::string caller = Sessions::Ins().Caller();
    checked = true;
    try {
      co_await IdToken(true);
      co_await ContinueWith(WithProfile(RequireSession()));
    } catch (const AuthException& error) {
      if (error.code != AuthError::SessionExpired || caller != Sessions::Ins().Caller()) co_return;
      engine::LogWarning("The server has ended the stored sign-in: {}", error.what());
      checked = !Sessions::Ins().BorrowAnotherSignIn();
      if (checked) SignOut();
    } catch (const std::runtime_error& error) {
      engine::LogWarning("The stored sign-in could not be checked: {}", error.what());
    }
  }
}

Task<> SendEmailVerification() {
  co_await CallAsUser("sendOobCode", DataTree::MakeMap({{"requestType", "VERIFY_EMAIL"}}));
}

Task<> Reauthenticate(Credential credential) { co_await ContinueWith(Prove(credential)); }

Task<> UpdatePassword(std::string password) {
  co_await ContinueWith(
      OpenSession(CallAsUser("update", DataTree::MakeMap({{"password", password}, {"returnSecureToken", true}}))));
}

Task<CloudUser> UpdateProfile(std::string displayName, std::string photoUrl) {
  co_await CallAsUser("update", DataTree::MakeMap({{"displayName", displayName}, {"photoUrl", photoUrl}}));
  co_return co_await ContinueWith(WithProfile(RequireSession()));
}

Task<CloudUser> Link(Credential credential) {
  return ContinueWith(
      OpenSession(CallAsUser(credential.IsEmail() ? "signUp" : "signInWithIdp", RequestOf(credential))));
}

Task<std::string> IdToken(bool forceRefresh) {
  if (forceRefresh && CurrentUser()) {
    co_await WithAuthErrors(Sessions::Ins().RenewSignedIn());
  } else {
    co_await engine::NextFrame();
  }
  co_return RequireSession().idToken;
}

}  // namespace platform::Auth
