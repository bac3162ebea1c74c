/*
 * Turns short calls into the HTTP requests that a router answers, and gives each answer back as a
 * status and a body. The named requests go through Get or Post to Send, which hands them to the
 * function the client was made with, so the same test code works on a router in the same process
 * or over a socket. The free functions build the JSON of document fields and writes. The
 * constructor at the end sets up the router, clock and settings that the tests share.
 */
#include "backend/fixture.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>

#include <csignal>

#include "backend/cipher.h"

namespace backend::test {
namespace {

using namespace std::chrono;

// A user without a token, such as the default one, sends no Authorization header at all.
HttpFields HeadersOf(const User& user) {
  return user.token.empty() ? HttpFields{} : HttpFields{{"Authorization", "Bearer " + user.token}};
}

}  // namespace

Client Client::OverSocket(const std::string& url, const std::string& from, seconds patience) {
  // The HTTP library writes without MSG_NOSIGNAL, so a body still being sent when the server has closed the
  // connection, as it does after refusing a request, would end the whole test with SIGPIPE rather than fail it.
  [[maybe_unused]] static const auto ignored = std::signal(SIGPIPE, SIG_IGN);
  // Captures copies, since the client outlives this call's arguments. Each request opens a
  // connection of its own.
  return Client([url, from, patience](const HttpRequest& request) -> HttpResponse {
    httplib::Client connection(url);
    // The target goes out as the caller wrote it, as it does when a request is handed straight to
    // a router.
    connection.set_url_encode(false);
    // With no patience given, only the reading limit is changed; connecting and sending keep the
    // library's own.
    connection.set_read_timeout(patience > 0s ? patience : 60s);
    if (patience > 0s) {
      connection.set_connection_timeout(patience);
      connection.set_write_timeout(patience);
    }
    if (!from.empty()) {
      connection.set_socket_options([from](socket_t socket) {
        // Port 0 lets the system choose a free port, so that only the address is fixed.
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        // NOLINTNEXTLINE(bugprone-unused-return-value): a failure shows as a failed request.
        bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
      });
    }
    httplib::Request sent;
    sent.method = request.method;
    sent.path = request.target;
    sent.headers = {request.headers.begin(), request.headers.end()};
    sent.body = request.body;
    const httplib::Result result = connection.send(sent);
    // Status 0, which no server sends, marks a request that got no answer.
    return result ? HttpResponse{.status = result->status, .body = result->body} : HttpResponse{.status = 0};
  });
}

Reply Client::Send(const HttpRequest& request) const {
  HttpResponse response = send(request);
  return {response.status, std::move(response.body)};
}

Reply Client::Get(const std::string& target, const User& user) const { return Send({"GET", target, HeadersOf(user)}); }

Reply Client::Post(const std::string& target, const std::string& body, const User& user) const {
  return Send({"POST", target, HeadersOf(user), body});
}

Reply Client::Accounts(const std::string& action, const Json& request) const {
  return Post("/identitytoolkit.googleapis.com/v1/accounts:" + action + "?key=any", request.dump());
}

// A refused sign-up lacks these fields, so at() throws here rather than let the test go on with an
// empty user.
User Client::SignUp(const Json& request) const {
  const Json session = Accounts("signUp", request).Parsed();
  return {session.at("localId"), session.at("idToken"), session.at("refreshToken")};
}

Reply Client::Commit(const User& user, const std::vector<Json>& writes) const {
  return Post(kDocuments + ":commit", Json{{"writes", writes}}.dump(), user);
}

Reply Client::Call(const User& user, const std::string& function, const Json& data) const {
  return Post("/brontel/us-central1/" + function, Json{{"data", data}}.dump(), user);
}

// The fields are dumped as JSON, encrypted with the key, put in Base64 and only then form-encoded,
// which escapes the signs of Base64 that mean something in a form.
Reply Client::Board(const std::string& action, const Json& fields, std::string_view key) const {
  return Post("/leaderboard/" + action + "?",
              EncodeForm({{"data", Base64Encode(XxteaEncrypt(fields.dump(), key))}, {"enc", "1"}}));
}

Reply Client::Report(const std::string& user, std::uint64_t score, bool overrides) const {
  return Board("report-v3", {{"id", "g:b"},
                             {"score", std::to_string(score)},
                             {"userId", user},
                             {"metadata", ""},
                             {"override", overrides ? "true" : "false"}});
}

Json Client::Page(const std::string& action, const std::string& query) const {
  // The first of a repeated name counts, so what follows the query are defaults.
  return Get("/leaderboard/" + action + "?" + query + "&id=g:b&timeSpan=3&timeForm=0&maxRow=25").Parsed();
}

// The number travels as decimal text, as Firestore's JSON has it.
Json Integer(std::int64_t number) { return {{"integerValue", std::to_string(number)}}; }

Json Text(const std::string& text) { return {{"stringValue", text}}; }

Json Map(const Json& fields) { return {{"mapValue", {{"fields", fields}}}}; }

Json Set(const std::string& path, const Json& fields) {
  return {{"update", {{"name", kNames + path}, {"fields", fields}}}};
}

Json Delete(const std::string& path) { return {{"delete", kNames + path}}; }

// The members are built in the order of their declaration: the settings need the folder, and the
// router needs the settings. The clock reads the member at each call, so a test that adds to it
// moves the time of a running router. A logged error fails the test.
BackendTest::BackendTest()
    : now(sys_days(2026y / January / 31) + 12h),
      settings{.dataFolder = folder.Path(),
               .clock = [this] { return now; },
               .cheapPasswordHashes = true,
               .logError = [](std::string_view line) { ADD_FAILURE() << line; }},
      router(settings) {}

}  // namespace backend::test
