#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <latch>
#include <regex>
#include <thread>
#include <tuple>
#include <vector>

#include "backend/accounts/password_hasher.h"
#include "backend/accounts/rate_limit.h"
#include "backend/base/refusal.h"
#include "backend/fixture.h"
#include "engine/base/files.h"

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

  // Of the mail written last.
  std::string NewestCode() const {
    std::filesystem::path newest;
    for (const auto& mail : std::filesystem::directory_iterator(folder.Path() / "outbox")) {
      if (newest.empty() || mail.last_write_time() > std::filesystem::last_write_time(newest)) newest = mail.path();
    }
    const std::string text = engine::ReadFile(newest).value();
    std::smatch code;
    EXPECT_TRUE(std::regex_search(text, code, std::regex("Code: (.*)"))) << text;
    return code[1];
  }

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

// The calls that hash a password or send a mail, each from an address of its own and for an account of its own, as
// far as that address's limit.
TEST_F(Limits, EachCallThatHashesOrMailsCountsAgainstItsAddress) {
  settings.signUpsPerMinute = 0;
  settings.costlyCallsPerMinute = 4;
  Restart();
  const std::string kAccounts = "/identitytoolkit.googleapis.com/v1/accounts:";
  // A new code in a mail, asked for inside the game, which has no limits.
  const auto resetCode = [&](const std::string& email) {
    client.Accounts("sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", email}});
    return NewestCode();
  };
  int number = 0;
  using Body = std::function<Json(const User&, const std::string&)>;
  const std::pair<std::string, Body> calls[] = {
      {"signUp",
       [&](const User&, const std::string&) {
         return Json{{"email", fmt::format("new{}@example.org", ++number)}, {"password", "a-secret"}};
       }},
      {"signUp", [](const User& user, const std::string&) { return Json{{"idToken", user.token}}; }},
      {"signInWithPassword",
       [](const User&, const std::string& email) { return Json{{"email", email}, {"password", "a-secret"}}; }},
      {"signInWithPassword",
       [](const User&, const std::string& email) { return Json{{"email", email}, {"password", "mistyped"}}; }},
      // Each with a token of a new session, since a new password ends the sessions before it.
      {"update",
       [&](const User&, const std::string& email) {
         const Json signedIn =
             client.Accounts("signInWithPassword", {{"email", email}, {"password", "a-secret"}}).Parsed();
         return Json{{"idToken", signedIn.at("idToken")}, {"password", "a-secret"}};
       }},
      {"resetPassword",
       [&](const User&, const std::string& email) {
         return Json{{"oobCode", resetCode(email)}, {"newPassword", "a-secret"}};
       }},
      {"sendOobCode",
       [](const User&, const std::string& email) { return Json{{"requestType", "PASSWORD_RESET"}, {"email", email}}; }},
      {"sendOobCode",
       [](const User& user, const std::string&) {
         return Json{{"requestType", "VERIFY_EMAIL"}, {"idToken", user.token}};
       }},
  };
  for (size_t kind = 0; kind < std::size(calls); ++kind) {
    const auto& [call, body] = calls[kind];
    const std::string email = fmt::format("player{}@example.org", kind);
    const User user = client.SignUp({{"email", email}, {"password", "a-secret"}});
    const std::string from = fmt::format("203.0.113.{}", kind);
    int refused = 0;
    for (int attempt = 0; attempt < 6; ++attempt) {
      Json request = body(user, email);
      // Linking a password to an account that has one is refused, after the hash; the limit is what counts here.
      if (kind == 1) request.update({{"email", fmt::format("link{}@example.org", attempt)}, {"password", "a-secret"}});
      const HttpResponse answer =
          router->Handle({.method = "POST", .target = kAccounts + call, .body = request.dump(), .clientAddress = from});
      if (answer.status != 429) continue;
      ++refused;
      EXPECT_THAT(answer.body, testing::HasSubstr("TOO_MANY_ATTEMPTS_TRY_LATER")) << call;
      EXPECT_THAT(answer.headers, testing::Contains(testing::Pair("Retry-After", "15"))) << call;
    }
    EXPECT_EQ(refused, 2) << call << ", case " << kind;
  }
  // The page of a mail's link sets a new password too.
  int refusedPages = 0;
  for (int attempt = 0; attempt < 6; ++attempt) {
    const HttpResponse page =
        router->Handle({.method = "POST",
                        .target = "/action?mode=resetPassword&oobCode=" + resetCode("player5@example.org"),
                        .body = "password=a-new-secret",
                        .clientAddress = "203.0.113.99"});
    if (page.status != 429) continue;
    ++refusedPages;
    EXPECT_THAT(page.body, testing::HasSubstr("too many tries"));
    EXPECT_THAT(page.headers, testing::Contains(testing::Pair("Retry-After", "15")));
  }
  EXPECT_EQ(refusedPages, 2);
  // Another address signs in at once.
  EXPECT_EQ(
      From("198.51.100.7", kAccounts + "signInWithPassword", R"({"email":"player0@example.org","password":"a-secret"})")
          .status,
      200);
}

// A made-up code or token is refused before any password is hashed, and so costs the address none of its share.
TEST_F(Limits, AMadeUpCodeOrTokenIsRefusedBeforeHashing) {
  settings.costlyCallsPerMinute = 2;
  std::atomic<int> hashed = 0;
  settings.onHashing = [&] { ++hashed; };
  Restart();
  const std::string from = "203.0.113.50";
  const std::string kAccounts = "/identitytoolkit.googleapis.com/v1/accounts:";
  const std::tuple<std::string, Json, std::string> cases[] = {
      {"resetPassword", {{"oobCode", "made-up"}, {"newPassword", "a-new-secret"}}, "INVALID_OOB_CODE"},
      {"update", {{"idToken", "made.up.token"}, {"password", "a-new-secret"}}, "INVALID_ID_TOKEN"},
      {"signUp",
       {{"idToken", "made.up.token"}, {"email", "b@example.org"}, {"password", "a-secret"}},
       "INVALID_ID_TOKEN"},
      {"signInWithPassword", {{"email", "nobody@example.org"}, {"password", "a-secret"}}, "EMAIL_NOT_FOUND"},
  };
  for (int round = 0; round < 10; ++round) {
    for (const auto& [call, body, reason] : cases) {
      EXPECT_EQ(From(from, kAccounts + call, body.dump()).Reason(), reason);
      EXPECT_EQ(hashed, 0) << call;
    }
  }
  EXPECT_EQ(From(from, kAccounts + "signUp", R"({"email":"c@example.org","password":"a-secret"})").status, 200);
  EXPECT_EQ(hashed, 1);
}

// Whichever addresses ask, one account hears of only a few in an hour, and the answer does not tell.
TEST_F(Limits, OneAccountGetsOnlyAFewMailsAnHour) {
  settings.costlyCallsPerMinute = 100;
  Restart();
  const std::string kAccounts = "/identitytoolkit.googleapis.com/v1/accounts:";
  Made(From("192.0.2.200", kAccounts + "signUp", R"({"email":"ann@example.org","password":"a-secret"})"));
  const std::string ask = R"({"requestType":"PASSWORD_RESET","email":"ann@example.org"})";
  const auto mails = [&] {
    const auto outbox = folder.Path() / "outbox";
    return std::filesystem::exists(outbox) ? std::distance(std::filesystem::directory_iterator(outbox), {}) : 0;
  };
  for (int address = 0; address < 10; ++address) {
    const Reply reply = From(fmt::format("10.1.0.{}", address), kAccounts + "sendOobCode", ask);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.Parsed()["email"], "ann@example.org");
  }
  EXPECT_EQ(mails(), 3);
  now += std::chrono::minutes(20);
  for (int address = 0; address < 3; ++address) From(fmt::format("10.2.0.{}", address), kAccounts + "sendOobCode", ask);
  EXPECT_EQ(mails(), 4);
}

const std::string kSignIn = "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword";
const std::string kRightPassword = R"({"email":"ann@example.org","password":"a-secret"})";
const std::string kWrongPassword = R"({"email":"ann@example.org","password":"guessed"})";

// Wrong passwords for one account hold back the address that sends them, 10 a minute, and only from many addresses
// the account, 100 a minute; right ones cost nothing.
TEST_F(Limits, WrongPasswordsHoldBackTheirAddressAndOnlyFromManyTheAccount) {
  settings.costlyCallsPerMinute = 1000;
  Restart();
  const std::string home = "192.0.2.200";
  Made(From(home, kSignUp, R"({"email":"ann@example.org","password":"a-secret"})"));
  // Each of {wrong, refused} by its addresses, sent 10 or 12 times from each.
  const auto guess = [&](const std::string& network, int addresses, int times) {
    std::pair<int, int> counts;
    for (int address = 0; address < addresses; ++address) {
      for (int time = 0; time < times; ++time) {
        const Reply reply = From(fmt::format("{}.{}", network, address), kSignIn, kWrongPassword);
        if (reply.status == 429) {
          ++counts.second;
        } else {
          EXPECT_EQ(reply.Reason(), "INVALID_PASSWORD");
          ++counts.first;
        }
      }
    }
    return counts;
  };
  EXPECT_EQ(guess("10.3.0", 1, 12), std::pair(10, 2));
  EXPECT_EQ(From("10.3.0.0", kSignIn, kRightPassword).status, 429) << "The guesser's address is held back";
  for (int time = 0; time < 20; ++time) EXPECT_EQ(From(home, kSignIn, kRightPassword).status, 200) << time;
  EXPECT_EQ(guess("10.4.0", 11, 10), std::pair(90, 20));
  EXPECT_EQ(From(home, kSignIn, kRightPassword).status, 429) << "Past the account's bound from all addresses";
  now += 1min;
  EXPECT_EQ(From(home, kSignIn, kRightPassword).status, 200);
}

// One address guessing every 2 s for a minute, while the player signs in from home every 10 s.
TEST_F(Limits, AGuesserAtOneAddressCannotLockThePlayerOut) {
  settings.costlyCallsPerMinute = 20;
  Restart();
  const std::string home = "192.0.2.200";
  Made(From(home, kSignUp, R"({"email":"ann@example.org","password":"a-secret"})"));
  int guessesRefused = 0;
  int playerRefused = 0;
  for (int second = 0; second < 60; second += 2) {
    guessesRefused += From("203.0.113.66", kSignIn, kWrongPassword).status == 429;
    if (second % 10 == 0) playerRefused += From(home, kSignIn, kRightPassword).status != 200;
    now += 2s;
  }
  EXPECT_LE(playerRefused, 1);
  EXPECT_GE(guessesRefused, 10);
}

// Under ThreadSanitizer too, which sees the limit's lock taken by many at once.
TEST(RateLimit, KeysTakenAtOnceGetTheirShareExactly) {
  RateLimit limit(5, std::chrono::minutes(1));
  const Timestamp now{};
  std::vector<std::atomic<int>> taken(3);
  {
    std::vector<std::jthread> takers;
    for (int taker = 0; taker < 12; ++taker) {
      takers.emplace_back([&, taker] {
        for (int turn = 0; turn < 3; ++turn) {
          const int key = (taker + turn) % 3;
          taken[key] += !limit.Take(std::to_string(key), now);
        }
      });
    }
  }
  for (const std::atomic<int>& count : taken) EXPECT_EQ(count, 5);
  EXPECT_EQ(limit.Take("0", now + std::chrono::seconds(11)), std::chrono::seconds(1));
  EXPECT_EQ(limit.Take("0", now + std::chrono::seconds(12)), std::nullopt);
}

// The limit forgets keys only once many are kept, and then only those whose shares are whole again.
TEST(RateLimit, AKeyStaysLimitedWhileThousandsOfOthersPass) {
  RateLimit limit(1, 1min);
  const Timestamp now{};
  ASSERT_EQ(limit.Take("held", now), std::nullopt);
  ASSERT_EQ(limit.Take("held", now), 60s);
  // From 200 s before it to 40 s after, so that the first are whole again while the last are not.
  for (int key = 0; key < 3'000; ++key)
    ASSERT_EQ(limit.Take(std::to_string(key), now - 200s + key * 80ms), std::nullopt) << key;
  EXPECT_EQ(limit.Take("held", now + 59s), 1s);
  EXPECT_EQ(limit.Take("held", now + 60s), std::nullopt);
  EXPECT_EQ(limit.Take("2999", now + 60s), 40s);
  EXPECT_EQ(limit.Take("0", now + 60s), std::nullopt);
}

// Real hashes, a fraction of a second each, asked for at once: those past the queue are refused without waiting.
TEST(PasswordHashing, PastItsQueueACallIsRefusedAtOnce) {
  PasswordHasher hasher(/*cheap=*/false);
  std::atomic<int> hashed = 0;
  std::atomic<int> refused = 0;
  std::atomic<std::chrono::steady_clock::duration> slowestRefusal{};
  std::atomic<std::chrono::steady_clock::duration> slowestHash{};
  std::latch start(48);
  {
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < 48; ++caller) {
      callers.emplace_back([&] {
        start.arrive_and_wait();
        const auto began = std::chrono::steady_clock::now();
        try {
          hasher.Hash("203.0.113.7", "a-secret");
          ++hashed;
          slowestHash = std::max(slowestHash.load(), std::chrono::steady_clock::now() - began);
        } catch (const Refusal& refusal) {
          EXPECT_EQ(refusal.Response().status, 429);
          ++refused;
          slowestRefusal = std::max(slowestRefusal.load(), std::chrono::steady_clock::now() - began);
        }
      });
    }
  }
  EXPECT_EQ(hashed + refused, 48);
  EXPECT_GE(refused, 24);
  // The last of those let in waited for the 4 before it.
  EXPECT_LT(slowestRefusal.load(), slowestHash.load() / 3);
}

}  // namespace
}  // namespace backend::test
