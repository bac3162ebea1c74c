#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "backend/fixture.h"

namespace backend::test {
namespace {

using namespace std::chrono_literals;

const std::string kSignUp = "/identitytoolkit.googleapis.com/v1/accounts:signUp?key=any";

class Limits : public BackendTest {
 protected:
  Reply From(const std::string& address, const std::string& target, const std::string& body, const User& user = {}) {
    HttpFields headers;
    if (!user.token.empty()) headers.emplace_back("Authorization", "Bearer " + user.token);
    return client.Send(
        {.method = "POST", .target = target, .headers = headers, .body = body, .clientAddress = address});
  }

  Reply SignUpFrom(const std::string& address) { return From(address, kSignUp, "{}"); }

  User Made(const Reply& reply) {
    const Json session = reply.Parsed();
    return {session.at("localId"), session.at("idToken"), session.at("refreshToken")};
  }

  Reply Store(const User& user, const std::string& path, size_t bytes, const std::string& address) {
    const Json write = Set(path, {{"a", Text(std::string(bytes, 'x'))}});
    return From(address, kDocuments + ":commit", Json{{"writes", {write}}}.dump(), user);
  }

  std::uintmax_t FolderSize() const {
    std::uintmax_t size = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
      if (entry.is_regular_file()) size += entry.file_size();
    return size;
  }
};

void ExpectExhausted(const Reply& reply, const std::string& what) {
  EXPECT_EQ(reply.status, 429) << what;
  if (reply.status >= 400) EXPECT_EQ(reply.Parsed()["error"]["status"], "RESOURCE_EXHAUSTED") << what;
}

TEST_F(Limits, AnAddressMakesAFewAccountsAMinuteWhileOthersSignUpAtOnce) {
  settings.signUpsPerMinute = 5;
  Restart();
  // Each group of addresses counts as one client: IPv6 by its first 64 bits, and IPv4 however it arrives.
  const std::vector<std::vector<std::string>> clients = {
      {"203.0.113.7", "::ffff:203.0.113.7"},
      {"2001:db8:0:1::1", "2001:db8:0:1::2", "2001:db8:0:1:ffff::"},
      {"2001:db8:0:2::1"},
  };
  for (const std::vector<std::string>& addresses : clients) {
    int made = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
      const Reply reply = SignUpFrom(addresses[attempt % addresses.size()]);
      if (reply.status == 200) {
        ++made;
      } else {
        ExpectExhausted(reply, addresses[0]);
        EXPECT_EQ(reply.Reason(), "TOO_MANY_ATTEMPTS_TRY_LATER");
      }
    }
    EXPECT_EQ(made, 5) << addresses[0];
  }
  // The game's own back end has no client addresses.
  for (int attempt = 0; attempt < 8; ++attempt) EXPECT_EQ(SignUpFrom("").status, 200);

  now += 12s;
  EXPECT_EQ(SignUpFrom("203.0.113.7").status, 200);
  EXPECT_EQ(SignUpFrom("203.0.113.7").status, 429);
  now += 1min;
  int made = 0;
  for (int attempt = 0; attempt < 8; ++attempt) made += SignUpFrom("203.0.113.7").status == 200;
  EXPECT_EQ(made, 5);
}

// Under ThreadSanitizer too, which sees the count of an address taken by two sign-ups at once.
TEST_F(Limits, SignUpsAtOnceFromTheSameAddressesMakeOnlyTheirShare) {
  settings.signUpsPerMinute = 5;
  Restart();
  const std::vector<std::string> addresses = {"203.0.113.7", "2001:db8:0:1::1", "198.51.100.9"};
  std::vector<std::atomic<int>> made(addresses.size()), refused(addresses.size());
  {
    std::vector<std::jthread> players;
    for (size_t player = 0; player < 12; ++player) {
      players.emplace_back([&, player] {
        for (size_t attempt = 0; attempt < addresses.size(); ++attempt) {
          const size_t from = (player + attempt) % addresses.size();
          const int status = SignUpFrom(addresses[from]).status;
          ++(status == 200 ? made : refused)[from];
        }
      });
    }
  }
  for (size_t from = 0; from < addresses.size(); ++from) {
    EXPECT_EQ(made[from], 5) << addresses[from];
    EXPECT_EQ(refused[from], 7) << addresses[from];
  }
}

TEST_F(Limits, PastTheDataCeilingOnlyWritesThatGrowTheDatabaseAreRefused) {
  constexpr std::uintmax_t kRoom = 24 << 20;
  settings.signUpsPerMinute = 5;
  settings.dataCeilingBytes = FolderSize() + kRoom;
  Restart();
  const std::string home = "198.51.100.1";
  const User player = Made(SignUpFrom(home));
  const std::string save = "Users/" + player.id;
  ASSERT_EQ(Store(player, save, 100'000, home).status, 200);

  // A flood of new accounts from many addresses, each filling its own budget.
  Reply refused;
  for (int address = 0; address < 100 && refused.status == 0; ++address) {
    const std::string from = fmt::format("10.0.{}.{}", address / 200, address % 200);
    const Reply signedUp = SignUpFrom(from);
    if (signedUp.status != 200) {
      refused = signedUp;
      break;
    }
    const User flooder = Made(signedUp);
    for (int document = 0; document < 4 && refused.status == 0; ++document) {
      const Reply stored = Store(flooder, fmt::format("Users/{}/fill/{}", flooder.id, document), 900'000, from);
      if (stored.status != 200) refused = stored;
    }
  }
  ExpectExhausted(refused, "the flood");
  // Passed by the write under way, and by what the log then moves into the database file.
  EXPECT_LT(FolderSize(), settings.dataCeilingBytes + (6 << 20));

  ExpectExhausted(SignUpFrom("192.0.2.1"), "a new account");
  ExpectExhausted(Store(player, save + "/more/1", 100'000, home), "a new document");
  ExpectExhausted(Store(player, save, 400'000, home), "a larger save");
  // What is stored stays the player's to read, replace and delete, and deleting makes room again.
  EXPECT_EQ(From(home, kDocuments + ":batchGet", Json{{"documents", {kNames + save}}}.dump(), player).status, 200);
  for (int time = 0; time < 3; ++time) EXPECT_EQ(Store(player, save, 100'000, home).status, 200);
  const Json erase = {{"writes", {Delete(save)}}};
  EXPECT_EQ(From(home, kDocuments + ":commit", erase.dump(), player).status, 200);
  EXPECT_EQ(Store(player, save, 100'000, home).status, 200);
}

// SQLite may write a row anew before it frees the old one, so a replacement at the ceiling needs pages that are not
// there until the old ones are freed. Documents larger than a page, whose text goes on pages of its own, show it.
TEST_F(Limits, AtTheDataCeilingADocumentCanBeReplacedByOneOfTheSameSizeOrSmaller) {
  settings.signUpsPerMinute = 0;
  settings.dataCeilingBytes = FolderSize() + (12 << 20);
  Restart();
  const std::string home = "198.51.100.1";
  const User player = Made(SignUpFrom(home));
  const std::string save = "Users/" + player.id;
  const std::string small = save + "/parts/small";
  ASSERT_EQ(Store(player, save, 1'000'000, home).status, 200);
  ASSERT_EQ(Store(player, small, 20'000, home).status, 200);
  Reply refused;
  for (int flooder = 0; refused.status == 0; ++flooder) {
    const User other = Made(SignUpFrom(fmt::format("10.0.0.{}", flooder)));
    for (int document = 0; document < 4 && refused.status == 0; ++document) {
      const Reply stored = Store(other, fmt::format("Users/{}/fill/{}", other.id, document), 900'000, home);
      if (stored.status != 200) refused = stored;
    }
  }
  ExpectExhausted(refused, "the flood");
  ExpectExhausted(Store(player, save + "/parts/new", 20'000, home), "a new document");

  const std::pair<std::string, size_t> replacements[] = {
      {save, 1'000'000}, {save, 1'000'000}, {save, 999'999}, {small, 20'000}, {small, 19'990}, {small, 19'990},
  };
  char filler = 'a';
  for (const auto& [path, bytes] : replacements) {
    const Json write = Set(path, {{"a", Text(std::string(bytes, ++filler))}});
    EXPECT_EQ(From(home, kDocuments + ":commit", Json{{"writes", {write}}}.dump(), player).status, 200)
        << path << " to " << bytes << " bytes";
  }
  ExpectExhausted(Store(player, small, 40'000, home), "a larger document");
  EXPECT_LT(FolderSize(), settings.dataCeilingBytes + (6 << 20));
}

}  // namespace
}  // namespace backend::test
