/*
 * Turns each input, a request line followed by a body, into a request to a router held in this
 * process, and throws if the answer is a server error other than 501. The examples join a fixed
 * list to the requests recorded from a short game session, with placeholders for the account's
 * identifiers. Run replaces the router and its data folder at intervals and signs up a new
 * account, whose identifier and token then fill the placeholders. That sign-up has to come before
 * an input is converted.
 */
#include <boost/algorithm/string/replace.hpp>
#include <stdexcept>

#include "backend/cipher.h"
#include "backend/router.h"
#include "engine/data/assets.h"
#include "fuzz/target.h"
#include "platform/cloud/auth.h"
#include "platform/http/transport.h"
#include "platform/settings.h"
#include "soak/session.h"

namespace fuzz {
namespace {

using backend::kDefaultLeaderboardKey;

constexpr int kFirstServerError = 500;
// A refusal of what the server does not do, not a failure of it.
constexpr int kUnimplemented = 501;
// A database that only grew would slow the run down.
constexpr int kRequestsPerDatabase = 20'000;

// What a guest's first minute does not ask for.
constexpr std::array kFurtherExamples = {
    "POST /identitytoolkit.googleapis.com/v1/accounts:signUp\n{\"email\":\"a@b.org\",\"password\":\"secret1\"}",
    "POST "
    "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword\n{\"email\":\"a@b.org\",\"password\":\"secret1\"}",
    "POST /identitytoolkit.googleapis.com/v1/accounts:update\n{\"idToken\":\"$TOKEN\",\"displayName\":\"Ann\"}",
    "POST /identitytoolkit.googleapis.com/v1/accounts:lookup\n{\"idToken\":\"$TOKEN\"}",
    "POST "
    "/identitytoolkit.googleapis.com/v1/"
    "accounts:sendOobCode\n{\"requestType\":\"PASSWORD_RESET\",\"email\":\"a@b.org\"}",
    "POST /identitytoolkit.googleapis.com/v1/accounts:resetPassword\n{\"oobCode\":\"a\",\"newPassword\":\"secret2\"}",
    "POST /securetoken.googleapis.com/v1/token\ngrant_type=refresh_token&refresh_token=$TOKEN",
    "GET /action?mode=verifyEmail&oobCode=a\n",
    "GET /v1/projects/brontel/databases/(default)/documents/User-Profiles?pageSize=2&pageToken=1\n",
    "POST /v1/projects/brontel/databases/(default)/documents:runQuery\n"
    "{\"structuredQuery\":{\"from\":[{\"collectionId\":\"User-Profiles\"}],\"where\":{\"compositeFilter\":{\"op\":"
    "\"AND\",\"filters\":[{\"fieldFilter\":{\"field\":{\"fieldPath\":\"Elo\"},\"op\":\"GREATER_THAN\",\"value\":{"
    "\"integerValue\":\"10\"}}},{\"fieldFilter\":{\"field\":{\"fieldPath\":\"LastEloUpdate\"},\"op\":\"LESS_THAN\","
    "\"value\":{\"timestampValue\":\"2027-01-01T00:00:00Z\"}}}]}},\"orderBy\":[{\"field\":{\"fieldPath\":\"Elo\"},"
    "\"direction\":\"DESCENDING\"},{\"field\":{\"fieldPath\":\"__name__\"},\"direction\":\"DESCENDING\"}],\"limit\":5}"
    "}",
    "GET /igp/pictures/a.png\n"};

// Score reports are kept deciphered, so that a mutation reaches what lies behind the cipher.
std::string AsInput(const platform::HttpRequest& request) {
  // A score report is undone from the outside in: the form's escapes first, since they may cover
  // characters of the Base64 text, then Base64, then the cipher. AsRequest puts the layers back in
  // the opposite order.
  std::string body = request.body;
  if (body.starts_with("data=")) {
    const std::string cipher = backend::Base64Decode(backend::DecodeForm(body).front().second).value();
    body = backend::XxteaDecrypt(cipher, kDefaultLeaderboardKey).value();
  }
  // The caller must have checked that the address starts with kHomeUrl, because the cut goes by
  // length alone.
  return fmt::format("{} {}\n{}", request.method, request.url.substr(platform::kHomeUrl.size()), body);
}

// The set keeps a repeated request once and hands the requests over sorted, not in the order of
// sending.
std::vector<std::string> RecordRequests(const std::filesystem::path& folder) {
  std::set<std::string> sent;
  soak::Session game(folder, 1, soak::kFirstLaunch);
  platform::Transport::Ins().onSent.Add([&](const platform::HttpRequest& request) {
    if (request.url.starts_with(platform::kHomeUrl)) sent.insert(AsInput(request));
  });
  game.AwaitLobby();
  game.Wait(2);
  std::vector<std::string> inputs(kFurtherExamples.begin(), kFurtherExamples.end());
  // The user is known by now, so the identifier can give way to a placeholder that fits the
  // account of any later database.
  for (const std::string& input : sent)
    inputs.push_back(boost::replace_all_copy(input, platform::Auth::CurrentUser()->userId, "$USER"));
  return inputs;
}

class RouterTarget : public Target {
 public:
  explicit RouterTarget(const std::filesystem::path& root) : folder(root / "server") {
    // The game records in a folder beside the server's, which StartAfresh can therefore delete
    // without touching it.
    examples = RecordRequests(root / "game");
  }

  void Run(std::string_view input) override {
    // The count is 0 on the first call, so the router exists before it is used. The next fresh
    // start comes before input 20,001.
    if (requests++ % kRequestsPerDatabase == 0) StartAfresh();
    const backend::HttpResponse response = router->Handle(AsRequest(std::string(input)));
    if (response.status >= kFirstServerError && response.status != kUnimplemented)
      throw std::logic_error("The server failed: " + response.body);
  }

 private:
  void StartAfresh() {
    // The old router has to go before its folder does, or it would still be using the files being
    // deleted.
    router.reset();
    std::filesystem::remove_all(folder);
    router.emplace(backend::Settings{.dataFolder = folder,
                                     .rivalsFile = engine::Assets::Root() / "backend/rivals.yaml",
                                     .clock = [] { return backend::Timestamp(soak::kFirstLaunch.SinceUnixEpoch()); },
                                     .cheapPasswordHashes = true});
    const engine::DataTree account = engine::ParseJson(
        router->Handle({"POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", {}, "{}"}).body);
    userId = account.At("localId").AsText();
    token = account.At("idToken").AsText();
  }

  backend::HttpRequest AsRequest(std::string input) const {
    boost::replace_all(input, "$USER", userId);
    boost::replace_all(input, "$TOKEN", token);
    // Without a newline the whole input is the request line, and the min below keeps the body's
    // start at the end of the input, where substr gives an empty string instead of throwing.
    const std::string line = input.substr(0, input.find('\n'));
    std::string body = input.substr(std::min(line.size() + 1, input.size()));
    // Only a body that still begins with a brace is enciphered. A mutation that removes the brace
    // reaches the router as it is.
    if (line.starts_with("POST /leaderboard/") && body.starts_with('{'))
      body =
          backend::EncodeForm({{"data", backend::Base64Encode(backend::XxteaEncrypt(body, kDefaultLeaderboardKey))}});
    // Judged after the wrapping above, so an enciphered report is labelled as a form.
    const char* type = body.starts_with('{') ? "application/json" : "application/x-www-form-urlencoded";
    // Without a space, method and target are both the whole line, as npos + 1 wraps round to 0.
    return {line.substr(0, line.find(' ')),
            line.substr(line.find(' ') + 1),
            {{"Authorization", "Bearer " + token}, {"Content-Type", type}},
            body};
  }

  std::filesystem::path folder;
  std::optional<backend::Router> router;
  std::string userId;
  std::string token;
  std::int64_t requests = 0;
};

}  // namespace

std::unique_ptr<Target> MakeRouterTarget(const std::filesystem::path& folder) {
  return std::make_unique<RouterTarget>(folder);
}

}  // namespace fuzz
