#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend/router.h"
#include "support/world_test.h"

namespace backend::test {

using Json = nlohmann::json;
using support::TemporaryFolder;

inline const std::string kDocuments = "/v1/projects/brontel/databases/(default)/documents";
inline const std::string kNames = "projects/brontel/databases/(default)/documents/";

// Take a current database back to the tables that an earlier version made.
inline const std::string kBackFromVersion4 =
    "DROP INDEX players_matches_by_bucket; DROP INDEX matches_by_user; ALTER TABLE documents DROP COLUMN of_player; ";
inline const std::string kBackToVersion3 = kBackFromVersion4 + "PRAGMA user_version = 3";
inline const std::string kBackToVersion2 =
    kBackFromVersion4 +
    "DROP TABLE storage_use; DROP INDEX documents_by_elo_alone; ALTER TABLE documents DROP COLUMN charged_to; "
    "PRAGMA user_version = 2";

struct Reply {
  int status = 0;
  std::string body;

  Json Parsed() const { return Json::parse(body); }
  std::string Reason() const { return status < 400 ? "" : Parsed()["error"]["message"]; }
};

struct User {
  std::string id;
  std::string token;
  std::string refreshToken;
};

// Speaks the wire format to a router, directly or over a socket.
class Client {
 public:
  explicit Client(std::function<HttpResponse(const HttpRequest&)> send) : send(std::move(send)) {}
  // From an address of the loopback network, such as "127.0.0.3", if one is given. With a patience, it waits that long
  // to connect, to send and to receive, where a test allows an answer more than the library's 5 s for sending.
  static Client OverSocket(const std::string& url, const std::string& from = "",
                           std::chrono::seconds patience = std::chrono::seconds(0));

  Reply Send(const HttpRequest& request) const;
  Reply Get(const std::string& target, const User& user = {}) const;
  Reply Post(const std::string& target, const std::string& body, const User& user = {}) const;

  Reply Accounts(const std::string& action, const Json& request) const;
  User SignUp(const Json& request = Json::object()) const;
  Reply Commit(const User& user, const std::vector<Json>& writes) const;
  Reply Call(const User& user, const std::string& function, const Json& data) const;
  Reply Board(const std::string& action, const Json& fields, std::string_view key = kDefaultLeaderboardKey) const;
  Reply Report(const std::string& user, std::uint64_t score, bool overrides = true) const;
  // A page of the board that Report writes to.
  Json Page(const std::string& action, const std::string& query) const;

 private:
  std::function<HttpResponse(const HttpRequest&)> send;
};

Json Integer(std::int64_t number);
Json Text(const std::string& text);
Json Map(const Json& fields);
Json Set(const std::string& path, const Json& fields);
Json Delete(const std::string& path);

// An empty back end whose clock stands at noon on Saturday, 31 January 2026.
class BackendTest : public testing::Test {
 protected:
  BackendTest();

  void Restart() {
    router.reset();
    router.emplace(settings);
  }

  TemporaryFolder folder;
  Timestamp now;
  Settings settings;
  std::optional<Router> router;
  Client client{[this](const HttpRequest& request) { return router->Handle(request); }};
};

}  // namespace backend::test
