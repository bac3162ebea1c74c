#include "platform/cloud/sessions.h"

#include "engine/data/codec.h"
#include "engine/world_local.h"
#include "platform/cloud/cloud_error.h"
#include "platform/http/transport.h"
#include "platform/http/url.h"
#include "platform/save/save_store.h"
#include "platform/settings.h"

namespace platform {
namespace {

using engine::DataTree;
using engine::Task;

constexpr std::string_view kSignedInEntry = "session";
constexpr std::string_view kHiddenEntry = "hidden-session";
constexpr int kUnauthorized = 401;
// A new token is already stale if the device sleeps while it is on its way.
constexpr int kMostRenewals = 2;

// What a server's entry holds once its user has signed out there, so that no sign-in of another port stands in.
constexpr std::string_view kSignedOut = "signed out";

std::optional<Session> ReadEntry(const std::string& identifier) {
  if (!SaveStore::Ins().Exists(identifier)) return std::nullopt;
  try {
    const std::string text = SaveStore::Ins().Load(identifier);
    if (text == kSignedOut) return std::nullopt;
    return engine::FromTree<Session>(engine::ParseJson(text));
  } catch (const std::runtime_error& error) {
    engine::LogWarning("The stored sign-in cannot be read: {}", error.what());
    SaveStore::Ins().SetAside(identifier);
    return std::nullopt;
  }
}

// A guest's session is the only key to their cloud documents, so it has a spare.
void StoreSession(const std::string& identifier, const std::optional<Session>& session) {
  if (session) {
    const std::string text = engine::ToJson(engine::ToTree(*session));
    SaveStore::Ins().Save(identifier, text);
    engine::Guarded("The spare sign-in", [&] { SaveStore::Ins().SaveSpare(identifier, text); });
  } else {
    SaveStore::Ins().DeleteSpare(identifier);
    SaveStore::Ins().Delete(identifier);
  }
}

// Whichever of the two copies is missing is made again from the other.
std::optional<Session> LoadSession(const std::string& identifier) {
  std::optional<Session> session = ReadEntry(identifier);
  const std::optional<std::string> spare = SaveStore::Ins().LoadSpare(identifier);
  if (session.has_value() == spare.has_value()) return session;
  if (!session) session = engine::FromTree<Session>(engine::ParseJson(*spare));
  engine::Guarded("Mending the stored sign-in", [&] { StoreSession(identifier, session); });
  return session;
}

// "http://127.0.0.1:18891" of "http://127.0.0.1:18891/identitytoolkit.googleapis.com".
std::string OriginOf(std::string_view url) {
  const size_t scheme = url.find("://");
  return fmt::format("{}://{}", url.substr(0, scheme == std::string_view::npos ? 0 : scheme), HostOf(url));
}

std::string Issuer() {
  const Settings& settings = Settings::Ins();
  return settings.accountsUrl.starts_with(kHomeUrl) ? settings.backendUrl : settings.accountsUrl;
}

// A session is kept under the server that issued it, its scheme, host and port, so that it is sent to no other.
std::string OwnIdentifier(std::string_view entry) {
  const std::string issuer = Issuer();
  if (issuer.empty()) return CloudIdentifier(entry);
  return fmt::format("{}@{}", CloudIdentifier(entry), OriginOf(issuer));
}

}  // namespace

// A server may move to another port of its host, and its players keep their sign-ins: where this server has kept
// none, those kept under the other ports of the host stand in, the last kept first, and then the one kept by host name
// alone, as the game kept them before. One becomes this server's once the server renews it; a refusal leaves it where
// it was, for the server that issued it.
Sessions::Kept Sessions::Load(std::string_view entry) {
  const std::string own = OwnIdentifier(entry);
  if (std::optional<Session> session = LoadSession(own)) return {std::move(session)};
  const std::string byHost = CloudIdentifier(entry);
  if (own == byHost || SaveStore::Ins().Exists(own)) return {};
  Kept kept{.others = SaveStore::Ins().Identifiers(byHost)};
  std::erase_if(kept.others, [&](const std::string& other) { return other == own || other == byHost; });
  kept.others.insert(kept.others.begin(), byHost);
  BorrowNext(kept);
  return kept;
}

bool Sessions::BorrowNext(Kept& kept) {
  kept.session.reset();
  kept.borrowedFrom.clear();
  while (!kept.others.empty()) {
    std::string other = std::move(kept.others.back());
    kept.others.pop_back();
    if ((kept.session = LoadSession(other))) {
      kept.borrowedFrom = std::move(other);
      return true;
    }
  }
  return false;
}

bool Sessions::BorrowAnotherSignIn() { return !signedIn.borrowedFrom.empty() && BorrowNext(signedIn); }

namespace {

std::string WithKey(const std::string& url) { return url + "?key=" + backend::PercentEncode(Settings::Ins().apiKey); }

}  // namespace

std::string CloudIdentifier(std::string_view name) {
  const std::string issuer = Issuer();
  if (issuer.empty()) return fmt::format("cloud:embedded:{}", name);
  // By host name alone, since a server may change its port; the saves rely on it.
  return fmt::format("cloud:@{}:{}", HostOf(issuer, Port::Dropped), name);
}

Session Session::Of(const DataTree& answer) {
  return {{.userId = answer.At("localId").AsText()}, answer.At("idToken").AsText(), answer.At("refreshToken").AsText()};
}

Sessions& Sessions::Ins() { return engine::Local<Sessions>(); }

Sessions::Sessions() : signedIn(Load(kSignedInEntry)), hidden(Load(kHiddenEntry)) {}

void Sessions::SetSignedIn(std::optional<Session> session) {
  const std::string own = OwnIdentifier(kSignedInEntry);
  StoreSession(own, session);
  if (!session && own != CloudIdentifier(kSignedInEntry)) SaveStore::Ins().Save(own, kSignedOut);
  signedIn = {std::move(session)};
}

Task<DataTree> Sessions::Post(std::string url, std::string json) {
  const std::string caller = Caller();
  const HttpRequest request = HttpRequest::Json(std::move(url), std::move(json));
  for (int renewals = 0;; ++renewals) {
    const HttpResult result = co_await Send(caller, request);
    if (result.status != kUnauthorized || renewals == kMostRenewals) co_return ReadAnswer(result);
    try {
      co_await Renew(caller);
    } catch (const CloudError& error) {
      // The user's writes must outlast an ended session: they can be made after the next sign-in.
      if (error.IsUnavailable() || !caller.empty()) throw CloudError(CloudError::Kind::Unavailable, error.what());
      BorrowNext(hidden);
    }
  }
}

Task<DataTree> Sessions::CallAccounts(std::string operation, DataTree request) {
  const std::string url = WithKey(Settings::Ins().accountsUrl + "/v1/accounts:" + operation);
  co_return ReadAnswer(co_await Transport::Ins().Send(HttpRequest::Json(url, engine::ToJson(request))));
}

Sessions::Kept& Sessions::KeptOf(const std::string& caller) {
  if (caller.empty()) return hidden;
  if (caller != Caller()) throw CloudError(CloudError::Kind::Unavailable, "The user has signed out");
  return signedIn;
}

void Sessions::Store(const std::string& caller) {
  Kept& kept = KeptOf(caller);
  StoreSession(OwnIdentifier(caller.empty() ? kHiddenEntry : kSignedInEntry), kept.session);
  if (kept.borrowedFrom.empty()) return;
  // The server has renewed it, so it is this server's, moved here from another port.
  StoreSession(std::exchange(kept.borrowedFrom, ""), std::nullopt);
}

Task<HttpResult> Sessions::Send(std::string caller, HttpRequest request) {
  if (!SessionOf(caller)) {
    if (creatingHidden.IsDone()) creatingHidden = CreateHidden();
    co_await Task<>(creatingHidden);
  }
  request.headers.emplace_back("Authorization", "Bearer " + SessionOf(caller).value().idToken);
  co_return co_await Transport::Ins().Send(std::move(request));
}

Task<> Sessions::Renew(std::string caller) {
  if (!SessionOf(caller)) co_return;
  const HttpFields form{{"grant_type", "refresh_token"}, {"refresh_token", SessionOf(caller)->refreshToken}};
  const DataTree answer = ReadAnswer(
      co_await Transport::Ins().Send(HttpRequest::Form(WithKey(Settings::Ins().tokenUrl + "/v1/token"), form)));
  if (std::optional<Session>& session = SessionOf(caller)) {
    session->idToken = answer.At("id_token").AsText();
    session->refreshToken = answer.At("refresh_token").AsText();
    Store(caller);
  }
}

Task<> Sessions::CreateHidden() {
  try {
    hidden = {Session::Of(co_await CallAccounts("signUp", DataTree::MakeMap({{"returnSecureToken", true}})))};
  } catch (const CloudError& error) {
    // It is not the call waiting for this account that was refused.
    throw CloudError(CloudError::Kind::Unavailable, error.what());
  }
  Store("");
}

}  // namespace platform
