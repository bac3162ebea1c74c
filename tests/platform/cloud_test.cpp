/*
 * Checks sign-in, documents, functions and remote values from the game's side, against back ends
 * that keep their data in folders the tests can reach. A typical test cuts the network or prepares
 * an answer, queues writes, restarts or crashes, lets the network return and runs time, then reads
 * the document as a second device to see what reached the server. Queued writes lie in the save
 * store under numbered names, which is why several tests look at its identifiers and batches.
 * Requests are counted per launch, so a restart begins a new count.
 */
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <stdexcept>

#include "backend/base/database.h"
#include "backend/front/socket_server.h"
#include "backend/router.h"
#include "engine/base/files.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/cloud_services.h"
#include "platform/cloud/documents.h"
#include "platform/cloud/documents/write_queue.h"
#include "platform/cloud/functions.h"
#include "platform/cloud/remote_values.h"
#include "platform/cloud/sessions.h"
#include "platform/http/transport.h"
#include "platform/save/save_store.h"
#include "support/device_test.h"

namespace platform {
namespace {

using engine::DataTree;
using engine::ParseJson;
using engine::Task;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

enum class Reach { Embedded, Socket };

// Every test runs against the embedded back end, and against the same one behind a socket.
class CloudTest : public support::DeviceTest, public testing::WithParamInterface<Reach> {
 protected:
  // Embedded needs no setup, as the device's own back end serves. For Socket a router works on the
  // same folder, so tests that read the outbox or write files there hold for both. Its clock reads
  // serverTime, which a test can move.
  CloudTest() {
    if (GetParam() == Reach::Embedded) return;
    router.emplace(backend::Settings{
        .dataFolder = BackendFolder(), .clock = [this] { return serverTime.load(); }, .cheapPasswordHashes = true});
    server.emplace(*router);
    Configure([this](Settings& settings) { settings.backendUrl = server->Url(); });
  }
  // The members of this class are destroyed before those of its base, so the world is ended here,
  // while the server and router still exist to answer it.
  ~CloudTest() override { world.reset(); }

  // Moves both clocks by the same span, as 5 hours are 18000.0 seconds for the device. If one
  // stood still, the two sides would disagree about the age of a token.
  void RestartHoursLater(int hours) {
    serverTime = serverTime.load() + std::chrono::hours(hours);
    Restart(hours * 3600.0);
  }

  // Gives nullopt for a success. Exceptions of other types pass through and end the test, so they
  // cannot be mistaken for a code.
  template <class T>
  std::optional<AuthError> AuthErrorOf(Task<T> task) {
    try {
      Await(task);
      return std::nullopt;
    } catch (const AuthException& error) {
      return error.code;
    }
  }

  // Keeps apart a server that cannot be reached and one that says no. The difference matters for
  // writes: a refused one is given up, while one that met an outage is sent again.
  template <class T>
  std::string FailureOf(Task<T> task) {
    try {
      Await(task);
      return "none";
    } catch (const CloudError& error) {
      return error.IsUnavailable() ? "unavailable" : "refused";
    }
  }

  // An absent document is an empty optional, on which value() throws, so tests that expect absence
  // call Documents::Get themselves.
  DataTree Read(const std::string& path) { return Await(Documents::Get(path)).value(); }

  // The values of "Elo" that this launch has sent to the server, write by write.
  std::vector<int> CommittedElos() const {
    // Integers travel as text: from "Elo":{"integerValue":"-1"} the pattern takes -1, sign
    // included. A request adds one value at most, that of its first match.
    static const std::regex kElo(R"re("Elo":\{"integerValue":"(-?\d+)")re");
    std::vector<int> elos;
    for (const HttpRequest& request : RequestsTo(":commit")) {
      std::smatch found;
      if (std::regex_search(request.body, found, kElo)) elos.push_back(std::stoi(found[1]));
    }
    return elos;
  }

  std::vector<std::string> Ids(Task<std::vector<Document>> listing) {
    std::vector<std::string> ids;
    for (const Document& document : Await(listing)) ids.push_back(document.id);
    return ids;
  }

  // Cuts the link from "/action?" to the end of its line and puts it behind kHomeUrl, so the host
  // that the mail names does not matter.
  void FollowLinkInMail(const char* mail) {
    const std::string text = engine::ReadFile(BackendFolder() / "outbox" / mail).value();
    const size_t start = text.find("/action?");
    const std::string link = text.substr(start, text.find('\n', start) - start);
    ASSERT_TRUE(Await(Transport::Ins().Send({.url = std::string(kHomeUrl) + link})).Succeeded());
  }

  const std::string profile = "User-Profiles/ABC";
  // Atomic, as the server may read the clock on another thread while a test moves it.
  std::atomic<backend::Timestamp> serverTime{backend::Timestamp(engine::UtcNow().SinceUnixEpoch())};
  // Declared before the server that is built on it. Members are destroyed in reverse order, so the
  // socket closes while its router still exists.
  std::optional<backend::Router> router;
  std::optional<backend::SocketServer> server;
};

INSTANTIATE_TEST_SUITE_P(, CloudTest, testing::Values(Reach::Embedded, Reach::Socket),
                         [](const auto& info) { return info.param == Reach::Embedded ? "Embedded" : "Socket"; });

TEST_P(CloudTest, TheUserSurvivesARestartAndAnExpiredToken) {
  EXPECT_FALSE(Auth::CurrentUser());
  const std::string id = SignIn();
  EXPECT_EQ(SignIn(), id);
  Await(Documents::Set("Users/" + id, ParseJson(R"({"LoginDay":1})")));

  // The token has expired after five hours, but without a network Reload cannot renew it. That
  // says nothing about the account, so the user has to stay signed in.
  SetNetworkUp(false);
  RestartHoursLater(5);
  Await(Auth::Reload());
  EXPECT_EQ(Auth::CurrentUser().value().userId, id);
  EXPECT_TRUE(Auth::CurrentUser()->IsAnonymous());

  SetNetworkUp(true);
  EXPECT_EQ(Read("Users/" + id)["LoginDay"].AsInt(), 1);
  EXPECT_EQ(RequestsTo(":batchGet").size(), 2u) << "once with the old token, once with a new one";

  Auth::SignOut();
  Restart();
  EXPECT_FALSE(Auth::CurrentUser());
  // Without a sign-in the user's document is refused, which must not be reported as absence.
  EXPECT_EQ(FailureOf(Documents::Get("Users/" + id)), "refused");
}

TEST_P(CloudTest, AnEmailAccountIsVerifiedAndUsedOnASecondDevice) {
  const std::string id = Await(Auth::CreateUser("ann@example.org", "secret-1")).userId;
  Await(Auth::SendEmailVerification());
  EXPECT_FALSE(Auth::CurrentUser()->emailVerified);
  FollowLinkInMail("000001.txt");
  Await(Auth::UpdateProfile("Ann", ""));
  Await(Auth::Reauthenticate(Credential::Email("ann@example.org", "secret-1")));
  Await(Auth::UpdatePassword("secret-2"));
  Await(Documents::Set("Users/" + id, ParseJson(R"({"LoginDay":7})")));

  // The tablet has no session of its own, so the name, the verified address and the new password
  // must all come from the server.
  SwitchDevice("tablet");
  const CloudUser user = Await(Auth::SignIn(Credential::Email("ann@example.org", "secret-2")));
  EXPECT_EQ(user.userId, id);
  EXPECT_EQ(user.displayName, "Ann");
  EXPECT_TRUE(user.emailVerified);
  EXPECT_EQ(user.providers.at(0).providerId, "password");
  EXPECT_EQ(Read("Users/" + id)["LoginDay"].AsInt(), 7);
  EXPECT_THAT(Await(Auth::FetchSignInMethods("ann@example.org")), ElementsAre("password"));
}

TEST_P(CloudTest, ASignInIsNeverShownToAnotherHostAndWaitsForItsOwn) {
  const std::string guest = Await(Auth::SignInAnonymously()).userId;
  const Settings home = Settings::Ins();
  for (const auto address : {&Settings::backendUrl, &Settings::accountsUrl}) {
    // Each round starts from the home settings, which undoes the round before, and then changes
    // one of the two addresses. A sign-in belongs to both, so a change to either has to hide it.
    Configure([home, address](Settings& settings) {
      settings = home;
      settings.*address = "http://localhost:1";
    });
    Restart();
    EXPECT_FALSE(Auth::CurrentUser());
  }
  // With the addresses restored the same guest is back, so hiding the session must not have
  // deleted it.
  Configure([home](Settings& settings) { settings = home; });
  Restart();
  EXPECT_EQ(Auth::CurrentUser().value().userId, guest);
}

// Two servers on one host, each with accounts of its own.
class TwoServersTest : public support::DeviceTest {
 protected:
  // The router comes first because the socket is built on it and must be gone before it. The
  // socket is optional so that the server can move: a new one on the same router has another port
  // and the same accounts.
  struct Server {
    explicit Server(const std::filesystem::path& folder)
        : router(backend::Settings{.dataFolder = folder, .cheapPasswordHashes = true}), socket(std::in_place, router) {}
    backend::Router router;
    std::optional<backend::SocketServer> socket;
  };

  // The game, with its saves, pointed at that address from its next start on.
  void PlayOn(const std::string& url) {
    Configure([url](Settings& settings) { settings.backendUrl = url; });
    Restart();
    Await(Auth::Reload());
  }

  std::string SignedIn() const {
    const std::optional<CloudUser> user = Auth::CurrentUser();
    return user ? user->userId : "nobody";
  }

  DataTree Read(const std::string& path) { return Await(Documents::Get(path)).value(); }

  std::string RefreshToken() const { return Sessions::Ins().SignedIn().value().refreshToken; }

  // Whether anything sent to that address in this launch holds the text.
  bool Sent(const std::string& url, const std::string& text) const {
    for (const HttpRequest& request : RequestsTo(url)) {
      if (request.body.find(text) != std::string::npos) return true;
      for (const auto& [name, value] : request.headers)
        if (value.find(text) != std::string::npos) return true;
    }
    return false;
  }

  Server first{BackendFolder() / "first"};
  Server second{BackendFolder() / "second"};
};

TEST_F(TwoServersTest, EachServerOfAHostKeepsItsOwnSignInAndOneMovedToAnotherPortKeepsItsPlayers) {
  const std::string firstUrl = first.socket->Url();
  const std::string secondUrl = second.socket->Url();
  PlayOn(firstUrl);
  const std::string firstGuest = SignIn();
  const std::string firstToken = RefreshToken();
  Await(Documents::Set("Users/" + firstGuest, ParseJson(R"({"LoginDay":1})")));

  // The form in which the game kept sign-ins before, by host name alone, stands for this server's.
  const std::vector<std::string> kept = SaveStore::Ins().Identifiers(CloudIdentifier("session"));
  ASSERT_EQ(kept.size(), 1u);
  const std::string text = SaveStore::Ins().Load(kept[0]);
  // The entry is moved from its present name to the plain one. Its spare has to go as well, or the
  // session could be restored from that and the plain name would never be needed.
  SaveStore::Ins().Delete(kept[0]);
  SaveStore::Ins().DeleteSpare(kept[0]);
  SaveStore::Ins().Save(CloudIdentifier("session"), text);

  // Both servers share the host name, so the plain entry is a candidate here too. The refusal must
  // not delete it, because the first server still has to find it below.
  PlayOn(secondUrl);
  EXPECT_EQ(SignedIn(), "nobody") << "the second server refuses the first's sign-in";
  const std::string secondGuest = SignIn();
  EXPECT_NE(secondGuest, firstGuest);

  PlayOn(firstUrl);
  EXPECT_EQ(SignedIn(), firstGuest) << "found again without asking";
  EXPECT_EQ(Read("Users/" + firstGuest)["LoginDay"].AsInt(), 1);

  PlayOn(secondUrl);
  EXPECT_EQ(SignedIn(), secondGuest);
  EXPECT_FALSE(Sent(secondUrl, firstToken)) << "the second server has a sign-in of its own";

  // The first server moves to another port while the game plays on the second.
  std::optional<backend::SocketServer> moved(std::in_place, first.router);
  // The old socket closes only after the new one is open, so the two cannot share a port and the
  // address really changes.
  first.socket.reset();
  const std::string movedUrl = moved->Url();
  PlayOn(movedUrl);
  EXPECT_EQ(SignedIn(), firstGuest);
  EXPECT_EQ(Read("Users/" + firstGuest)["LoginDay"].AsInt(), 1);

  PlayOn(secondUrl);
  EXPECT_EQ(SignedIn(), secondGuest);
  PlayOn(movedUrl);
  EXPECT_EQ(SignedIn(), firstGuest);

  // A player who signs out on a server, before it has taken a sign-in of another port, stays signed out there.
  std::optional<backend::SocketServer> movedAgain(std::in_place, first.router);
  moved.reset();
  // Without a network the new port cannot confirm the sign-in, which is shown as taken over from
  // the earlier port. The sign-out has to outweigh that one, or the next start with a network
  // would bring the player back.
  SetNetworkUp(false);
  PlayOn(movedAgain->Url());
  EXPECT_EQ(SignedIn(), firstGuest);
  Auth::SignOut();
  SetNetworkUp(true);
  PlayOn(movedAgain->Url());
  EXPECT_EQ(SignedIn(), "nobody");
}

TEST_P(CloudTest, AccountErrorsCarryTheirCodes) {
  using enum AuthError;
  // The failing calls must leave the session alone: Ann, created last, is still the current user
  // at the end, even after the network is gone.
  EXPECT_EQ(AuthErrorOf(Auth::UpdatePassword("secret-1")), NoSignedInUser);
  Await(Auth::CreateUser("bob@example.org", "secret-1"));
  Await(Auth::CreateUser("ann@example.org", "secret-1"));
  EXPECT_EQ(AuthErrorOf(Auth::CreateUser("ann@example.org", "secret-1")), EmailAlreadyInUse);
  EXPECT_EQ(AuthErrorOf(Auth::CreateUser("ann", "secret-1")), InvalidEmail);
  EXPECT_EQ(AuthErrorOf(Auth::CreateUser("eve@example.org", "1")), WeakPassword);
  EXPECT_EQ(AuthErrorOf(Auth::SignIn(Credential::Email("ann@example.org", "guess"))), WrongPassword);
  EXPECT_EQ(AuthErrorOf(Auth::SendPasswordResetEmail("eve@example.org")), UserNotFound);
  EXPECT_EQ(AuthErrorOf(Auth::SignIn(Credential::Google("token"))), OperationNotAllowed);
  // Bob's password is right, but Ann is signed in, so the answer is a mismatch of users and not a
  // wrong password.
  EXPECT_EQ(AuthErrorOf(Auth::Reauthenticate(Credential::Email("bob@example.org", "secret-1"))), UserMismatch);
  SetNetworkUp(false);
  EXPECT_EQ(AuthErrorOf(Auth::SignInAnonymously()), NetworkRequestFailed);
  EXPECT_EQ(Auth::CurrentUser()->email, "ann@example.org");
}

TEST_P(CloudTest, WritesOutlastAnEndedSession) {
  const std::string id = SignIn();
  // Linking turns the guest into an account with a password under the same id, so the documents
  // under that id remain its own.
  EXPECT_EQ(Await(Auth::Link(Credential::Email("ann@example.org", "secret-1"))).userId, id);
  SwitchDevice("tablet");
  Await(Auth::SignIn(Credential::Email("ann@example.org", "secret-1")));
  Await(Auth::UpdatePassword("secret-2"));

  SwitchDevice("phone");
  // The password changed on the tablet has ended this phone's session, as the Reload below finds
  // out. The write must stay queued while nobody is signed in and leave once the same account
  // returns.
  Await(Documents::Set("Users/" + id, ParseJson(R"({"LoginDay":3})")));
  Await(Auth::Reload());
  EXPECT_FALSE(Auth::CurrentUser());
  Run(5);
  Await(Auth::SignIn(Credential::Email("ann@example.org", "secret-2")));
  Run(5);

  SwitchDevice("tablet");
  EXPECT_EQ(Read("Users/" + id)["LoginDay"].AsInt(), 3);
}

TEST_P(CloudTest, SavesThatGoBackInTimeDoNotTakeTheDocumentsAlong) {
  const std::string path = "Users/" + SignIn();
  SetNetworkUp(false);
  Await(Documents::Set(path, ParseJson(R"({"LoginDay":1})")));
  // Keeps the text of the queued write and puts it back after a later one has arrived, as restored
  // saves would do. Sending it again would turn LoginDay from 2 back to 1.
  const std::string queued = SaveStore::Ins().Identifiers(CloudIdentifier("write:")).at(0);
  const std::string oldWrite = SaveStore::Ins().Load(queued);
  SetNetworkUp(true);
  Await(Documents::Set(path, ParseJson(R"({"LoginDay":2})")));

  SaveStore::Ins().Save(queued, oldWrite);
  Crash();
  EXPECT_EQ(Read(path)["LoginDay"].AsInt(), 2);
}

TEST_P(CloudTest, ARenewedTokenThatIsStaleTooIsRenewedAgain) {
  const std::string path = "Users/" + SignIn();
  // The count lives in the lambda and changes only for batchGet: it goes from 2 to 1 to 0 over two
  // refusals, and the third request reaches the back end. A client that renewed its token just
  // once would fail here.
  Transport::Ins().intercept = [refusals = 2](const HttpRequest& request) mutable -> std::optional<HttpResult> {
    if (!request.url.ends_with(":batchGet") || refusals-- <= 0) return std::nullopt;
    return HttpResult::Answered(401, R"({"error":{"message":"TOKEN_EXPIRED"}})");
  };
  EXPECT_FALSE(Await(Documents::Get(path)));
}

using EmbeddedBackendTest = support::DeviceTest;

TEST_F(EmbeddedBackendTest, ADamagedDatabaseIsSetAsideAndANewOneServes) {
  // A database that claims to be of a newer version, and has the tables of this one, is damaged too.
  SignIn();
  EXPECT_FALSE(Transport::Ins().IsBackendRenewed());
  int replaced = 0;
  for (const char* damage :
       {"UPDATE documents SET fields = replace(fields, '70707', '70706')", "PRAGMA user_version = 9"}) {
    SCOPED_TRACE(damage);
    const std::string path = "Users/" + SignIn();
    Await(Documents::Set(path, ParseJson(R"({"LoginDay":70707})")));
    // Changes the file past the running back end, which notices at the next start. The stored
    // fields contain 70707, so the first script does alter them.
    backend::Database(BackendFolder() / "backend.sqlite").RunScript(damage);

    Restart();
    Await(Auth::Reload());
    EXPECT_FALSE(Auth::CurrentUser());
    EXPECT_TRUE(Transport::Ins().IsBackendRenewed());
    // The rounds leave damaged-1 and damaged-2, so a second damaged file must not replace the
    // first.
    EXPECT_TRUE(std::filesystem::exists(BackendFolder() / fmt::format("backend.sqlite.damaged-{}", ++replaced)));
  }
}

TEST_P(CloudTest, TheSignInOutlivesItsEntryButNotASignOut) {
  const std::string id = SignIn();
  // This removes the entry but not its spare, from which the next start restores the session.
  // SignOut has to remove both, or the user would be back after the crash.
  SaveStore::Ins().Delete(SaveStore::Ins().Identifiers(CloudIdentifier("session")).at(0));
  Crash();
  EXPECT_EQ(Auth::CurrentUser().value().userId, id);
  Auth::SignOut();
  Crash();
  EXPECT_FALSE(Auth::CurrentUser());
}

TEST_P(CloudTest, DocumentsKeepTheKindsOfTheirValues) {
  // The integer is one beyond 2^53 in size, which a double cannot hold, so it must not pass
  // through floating point. The 5.0 has to come back as a real and not as the integer 5.
  DataTree fields = ParseJson(
      R"({"int":-9007199254740993,"real":5.0,"text":"é\"","no":null,"yes":true,"list":[{"a":[]},1],"map":{}})");
  // Times and infinity have no literal in JSON, so they are set by hand.
  fields.Set("earliest", engine::DateTime());
  fields.Set("time", engine::UtcNow().AddSeconds(0.25));
  fields.Set("endless", -std::numeric_limits<double>::infinity());

  EXPECT_FALSE(Await(Documents::Get(profile)));
  Await(Documents::Set(profile, fields));
  EXPECT_FALSE(Auth::CurrentUser()) << "the hidden account is nobody's";
  SwitchDevice("tablet");
  EXPECT_EQ(Read(profile), fields);
  Await(Documents::Delete(profile));
  EXPECT_FALSE(Await(Documents::Get(profile)));
}

TEST_P(CloudTest, PendingWritesReadAsTheServerWillApplyThem) {
  // One expected text serves for two reads, from the device while the write is pending and again
  // after it was sent. Merge takes "c.d" as a plain name, whereas Update splits its names into
  // paths: "n.-5.x" replaces the null in n with a map that holds -5, which holds x.
  const struct {
    Task<> (*write)(std::string, DataTree);
    const char* change;
    const char* expected;
  } cases[] = {
      {Documents::Set, R"({"x":1})", R"({"x":1})"},
      {Documents::Merge, R"({"a":{"b":[3]},"c.d":1})", R"({"a":{"b":[3],"k":1},"n":null,"c.d":1})"},
      {Documents::Update, R"({"n.-5.x":2,"new.y`\\":null})",
       R"({"a":{"b":[1,2],"k":1},"n":{"-5":{"x":2}},"new":{"y`\\":null}})"},
      {Documents::Update, R"({"a":{"z":1},"a.k":2})", R"({"a":{"z":1,"k":2},"n":null})"},
      {Documents::Update, R"({"a.k":2,"a":{"z":1}})", R"({"a":{"z":1},"n":null})"},
  };
  // In the last two cases the order of the keys decides. With "a" first, "a.k" adds to the new map
  // and leaves z and k; with "a" second, it replaces the map and k is lost.
  for (const auto& [write, change, expected] : cases) {
    SCOPED_TRACE(change);
    Await(Documents::Set(profile, ParseJson(R"({"a":{"b":[1,2],"k":1},"n":null})")));
    SetNetworkUp(false);
    Await(write(profile, ParseJson(change)));
    EXPECT_EQ(Read(profile), ParseJson(expected));
    SetNetworkUp(true);
    Run(3);
    EXPECT_EQ(Read(profile), ParseJson(expected));
  }
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_P(CloudTest, WritesMadeOfflineArriveInOrderAfterACrash) {
  const std::string bucket = "Actions-Battle/100/list";
  std::vector<std::string> added;
  SetNetworkUp(false);
  Documents::Set(profile, ParseJson(R"({"Elo":0})"));
  // The crashes after the sixth and the twelfth round make the queue start from the saves twice.
  // Writes of the second launch must line up behind those of the first.
  for (int elo = 1; elo <= 12; ++elo) {
    Documents::Update(profile, DataTree::MakeMap({{"Elo", elo}}));
    added.push_back(Await(Documents::Add(bucket, DataTree::MakeMap({{"Elo", 100}}))));
    if (elo == 6) Crash();
  }
  Crash();
  SetNetworkUp(true);
  Await(CloudServices::Ins().CheckDependencies());
  Run(1);

  SwitchDevice("tablet");
  EXPECT_EQ(Read(profile)["Elo"].AsInt(), 12);
  // The ids were given out on the device while offline, and a list without an order has to follow
  // the order in which the documents were added.
  EXPECT_EQ(Ids(Documents::List(bucket)), added);
  SwitchDevice("phone");
  Await(CloudServices::Ins().CheckDependencies());
  // What has arrived must also be gone from the phone's saves, or this start would send it again.
  EXPECT_THAT(RequestsTo(":commit"), IsEmpty());
}

TEST_P(CloudTest, AWriteQueuedInABatchOfSavesLeavesOnlyOnceTheBatchIsInTheStore) {
  Await(Documents::Set(profile, ParseJson(R"({"Elo":0})")));
  const std::size_t sent = RequestsTo(":commit").size();
  {
    SaveStore::Batch batch(SaveStore::Ins(), "a payment");
    Documents::Update(profile, DataTree::MakeMap({{"Elo", 1}}));
    // Even a direct request to send must do nothing yet. If the write left now and the game were
    // killed before the commit, the cloud would be ahead of the saves.
    WriteQueue::Ins().Flush();
    EXPECT_EQ(RequestsTo(":commit").size(), sent);
    batch.Commit();
  }
  Run(0.5);
  EXPECT_EQ(RequestsTo(":commit").size(), sent + 1);
  SwitchDevice("tablet");
  EXPECT_EQ(Read(profile)["Elo"].AsInt(), 1);
}

// The cloud wins at the next start, so it must never get a change that the saves on the device dropped.
TEST_P(CloudTest, AWriteQueuedInADroppedBatchOfSavesIsDroppedWithIt) {
  // The first case leaves the block by an exception, so Commit is never reached. In the second,
  // Commit itself fails on a write to the store and the block then ends normally.
  const struct {
    const char* drop;
    std::function<void(SaveStore::Batch&)> end;
  } cases[] = {
      {"an exception passes through", [](SaveStore::Batch&) { throw std::runtime_error("a purchase went wrong"); }},
      {"its commit fails",
       [](SaveStore::Batch& batch) {
         SaveStore::beforeWrite = [](std::string_view) { throw std::runtime_error("the disk is full"); };
         EXPECT_THROW(batch.Commit(), SaveError);
         // The hook is static and would make later saves fail as well if it stayed.
         SaveStore::beforeWrite = nullptr;
       }},
  };
  const std::string prefix = CloudIdentifier("write:");
  int elo = 0;
  Await(Documents::Set(profile, DataTree::MakeMap({{"Elo", elo}})));
  for (const auto& [drop, end] : cases) {
    SCOPED_TRACE(drop);
    Restart();
    SetNetworkUp(false);
    Documents::Set(profile, DataTree::MakeMap({{"Elo", ++elo}}));
    const std::vector<std::string> before = SaveStore::Ins().Identifiers(prefix);
    ASSERT_EQ(before.size(), 1u);
    // Declared outside the block so that the task outlives the batch and can be asked for its end.
    std::optional<Task<>> dropped;
    try {
      SaveStore::Batch batch(SaveStore::Ins(), "a purchase");
      dropped = Documents::Set(profile, DataTree::MakeMap({{"Elo", -1}}));
      Documents::Set("User-Profiles/DROPPED", DataTree::MakeMap({{"Elo", -2}}));
      end(batch);
    } catch (const std::runtime_error&) {
    }
    EXPECT_THROW(Await(*dropped), engine::CancelledError) << "the game must not hear that it is saved";
    EXPECT_EQ(Read(profile)["Elo"].AsInt(), elo);

    // The next write takes the first number of the dropped ones, and what is queued leaves in order.
    Documents::Set(profile, DataTree::MakeMap({{"Elo", ++elo}}));
    // If before[0] ends in 5, the dropped writes had 6 and 7, and the new one must be 6 again.
    const std::int64_t first = std::stoll(before[0].substr(prefix.size()));
    EXPECT_THAT(SaveStore::Ins().Identifiers(prefix), ElementsAre(before[0], prefix + std::to_string(first + 1)));
    SetNetworkUp(true);
    Await(CloudServices::Ins().CheckDependencies());
    Run(3);
    // Those sent while the network was down count once.
    std::vector<int> sent = CommittedElos();
    // Only neighbours are joined: 1, 1, 2 becomes 1, 2, while 1, 2, 1 would stay as it is and fail
    // the check, so a wrong order still shows.
    sent.erase(std::ranges::unique(sent).begin(), sent.end());
    EXPECT_EQ(sent, (std::vector{elo - 1, elo}));
    EXPECT_FALSE(Await(Documents::Get("User-Profiles/DROPPED")));
  }
  EXPECT_THAT(warnings, IsEmpty());
  SwitchDevice("tablet");
  EXPECT_EQ(Read(profile)["Elo"].AsInt(), elo);
  EXPECT_FALSE(Await(Documents::Get("User-Profiles/DROPPED")));
}

// The batch may yet be dropped, even when the queue was already sending as it began.
TEST_P(CloudTest, AWriteQueuedInAnOpenBatchOfSavesWaitsForItWhileTheQueueSends) {
  // Not awaited, so this write can still be on its way when the batch opens.
  Documents::Set(profile, DataTree::MakeMap({{"Elo", 1}}));
  {
    SaveStore::Batch batch(SaveStore::Ins(), "a purchase");
    const Task<> held = Documents::Set(profile, DataTree::MakeMap({{"Elo", -1}}));
    Run(1);
    EXPECT_FALSE(held.IsDone()) << "the game must not hear that it is saved";
    EXPECT_EQ(CommittedElos(), std::vector{1});
  }
  // The block ended without a commit, so the held write is dropped, and more time must not bring
  // it to the server.
  Run(3);
  EXPECT_EQ(CommittedElos(), std::vector{1});
  SwitchDevice("tablet");
  EXPECT_EQ(Read(profile)["Elo"].AsInt(), 1);
}

// A guest takes over all that is on the device, the writes queued before it signed in among them, even when a kill cut
// the first sign-in short and the next start made another guest.
TEST_P(CloudTest, WritesQueuedBeforeTheFirstSignInGoWithTheGuest) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "a kill cut the sign-in short" : "the sign-in stands");
    SwitchDevice(killed ? "killed" : "spared");
    const std::string path = killed ? "User-Profiles/KILLED" : "User-Profiles/SPARED";
    // The write is still queued as the sign-in ends.
    const auto commitsFail = [] { AnswerWith(":commit", HttpResult::Unanswered("timed out")); };
    commitsFail();
    Documents::Set(path, DataTree::MakeMap({{"Elo", 1}, {"Before", true}}));
    if (killed) {
      // Only the save of the session fails, so other saves go on. The device keeps no record of
      // the guest, and the sign-in after the crash makes another one.
      SaveStore::beforeWrite = [](std::string_view what) {
        if (what.starts_with(CloudIdentifier("session"))) throw std::runtime_error("killed as it saves the session");
      };
      EXPECT_THROW(SignIn(), SaveError);
      SaveStore::beforeWrite = nullptr;
      Crash();
      // Set again for the new launch, so that the write is still queued when the second sign-in
      // ends.
      commitsFail();
      Await(CloudServices::Ins().CheckDependencies());
    }
    SignIn();
    ClearAnswer();
    // The merge brings no "Before" of its own. Finding it on the tablet shows that the earlier
    // write was sent for the guest and not dropped.
    Await(Documents::Merge(path, DataTree::MakeMap({{"Elo", 2}})));
    Run(3);
    EXPECT_THAT(WriteQueue::Ins().Pending(""), IsEmpty());
    SwitchDevice("tablet");
    EXPECT_EQ(Read(path), DataTree::MakeMap({{"Elo", 2}, {"Before", true}}));
  }
}

// The cloud documents of an account with a password are its own, and the device's writes must not overwrite them.
TEST_P(CloudTest, WritesQueuedBeforeASignInWithAPasswordWaitForTheDeviceToSignOut) {
  AnswerWith(":commit", HttpResult::Unanswered("timed out"));
  Documents::Set("User-Profiles/WAITS", DataTree::MakeMap({{"Elo", 1}}));
  ASSERT_FALSE(Await(Auth::CreateUser("bo@example.org", "secret-1")).IsAnonymous());
  ClearAnswer();
  Run(3);
  // The server has been answering for three seconds, so it is the signed-in account that holds the
  // write back. After the sign-out it leaves without further help.
  EXPECT_EQ(WriteQueue::Ins().Pending("").size(), 1u);
  Auth::SignOut();
  Run(3);
  EXPECT_THAT(WriteQueue::Ins().Pending(""), IsEmpty());
  SwitchDevice("tablet");
  EXPECT_EQ(Read("User-Profiles/WAITS")["Elo"].AsInt(), 1);
}

// Numbered past 9 inside one batch of saves, which so held "write:9" and "write:10".
TEST_P(CloudTest, AWriteQueuedInABatchOfSavesOutlastsTheRestartsAfterIt) {
  Await(Documents::Set(profile, ParseJson(R"({"Elo":0})")));
  SetNetworkUp(false);
  // These take the numbers up to 8, so the two in the batch get 9 and 10, where the order of text
  // and the order of numbers part: "write:10" sorts before "write:9".
  for (int elo = 1; elo <= 8; ++elo) Documents::Set(profile, DataTree::MakeMap({{"Elo", elo}}));
  {
    SaveStore::Batch batch(SaveStore::Ins(), "two writes");
    Documents::Set("User-Profiles/NINE", ParseJson(R"({"Elo":9})"));
    Documents::Set("User-Profiles/TEN", ParseJson(R"({"Elo":10})"));
    batch.Commit();
  }
  ASSERT_THAT(SaveStore::Ins().Identifiers(CloudIdentifier("write:")), Contains(CloudIdentifier("write:10")));
  Restart();
  // If write:9, the last name in text order, passed for the highest number, this write would
  // become 10 and overwrite the one for TEN.
  Documents::Set("User-Profiles/LAST", ParseJson(R"({"Elo":11})"));
  Restart();
  SetNetworkUp(true);
  Await(CloudServices::Ins().CheckDependencies());
  Run(3);
  EXPECT_EQ(CommittedElos(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

  SwitchDevice("tablet");
  for (const auto& [id, elo] : {std::pair("ABC", 8), std::pair("NINE", 9), std::pair("TEN", 10), std::pair("LAST", 11)})
    EXPECT_EQ(Await(Documents::Get("User-Profiles/" + std::string(id))), DataTree::MakeMap({{"Elo", elo}})) << id;
}

// An earlier build committed the writes of a batch in the order of their names, so its saves may list "write:10"
// before "write:9".
TEST_P(CloudTest, WritesThatAnEarlierBuildListedOutOfOrderLeaveInOrder) {
  Await(Documents::Set(profile, ParseJson(R"({"Elo":0})")));
  SetNetworkUp(false);
  for (int elo = 1; elo <= 10; ++elo) Documents::Set(profile, DataTree::MakeMap({{"Elo", elo}}));
  const std::string nine = CloudIdentifier("write:9");
  // Saving the entry again under its name moves it to the end of the list, behind write:10, as the
  // next line makes sure.
  SaveStore::Ins().Save(nine, SaveStore::Ins().Load(nine));
  ASSERT_EQ(SaveStore::Ins().Identifiers(CloudIdentifier("write:")).back(), nine);

  // The write of 10 finds the server out of reach, and whatever came before it has left.
  Crash();
  // Only the request that holds the value 10 goes unanswered. The others reach the server and
  // leave the queue, so the next launch has just this one to take up.
  Transport::Ins().intercept = [](const HttpRequest& request) -> std::optional<HttpResult> {
    if (request.body.find(R"("integerValue":"10")") == std::string::npos) return std::nullopt;
    return HttpResult::Unanswered("timed out");
  };
  SetNetworkUp(true);
  Await(CloudServices::Ins().CheckDependencies());
  Run(1);
  EXPECT_EQ(CommittedElos(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  Crash();
  Documents::Set(profile, DataTree::MakeMap({{"Elo", 11}}));
  Run(3);
  EXPECT_THAT(warnings, IsEmpty());
  // The write of 10 never got an answer and goes again, ahead of the new one, while 1 to 9 must
  // not be repeated.
  EXPECT_EQ(CommittedElos(), (std::vector<int>{10, 11}));
  SwitchDevice("tablet");
  EXPECT_EQ(Read(profile)["Elo"].AsInt(), 11);
}

TEST_P(CloudTest, AnOutageIsNeverAbsenceAndLosesNoWrite) {
  // The last two come with a body that is not the back end's. A web page with status 200 is no
  // document, and a plain 404 must not be read as absence, or the game would take a player's data
  // for missing.
  const HttpResult outages[] = {
      HttpResult::Unanswered("timed out"), HttpResult::Answered(503, R"({"error":{"message":"busy"}})"),
      HttpResult::Answered(200, "<html>Sign in to the hotel</html>"), HttpResult::Answered(404, "Not Found")};
  Await(Documents::Set(profile, ParseJson(R"({"Elo":0})")));
  // Asked while the server answers, so the device has learned of the absence. During an outage
  // that knowledge may be out of date, and the answer has to be "unavailable".
  EXPECT_FALSE(Await(Documents::Get("User-Profiles/WASABSENT")));
  int elo = 0;
  for (const HttpResult& outage : outages) {
    Restart();
    AnswerWith("/documents", outage);
    // The server is out, so this value comes from the device and must include the merge of the
    // round before.
    EXPECT_EQ(Read(profile)["Elo"].AsInt(), elo);
    EXPECT_EQ(FailureOf(Documents::Get("User-Profiles/UNSEEN")), "unavailable");
    EXPECT_EQ(FailureOf(Documents::Get("User-Profiles/WASABSENT")), "unavailable");
    EXPECT_EQ(FailureOf(Documents::List("User-Profiles")), "unavailable");
    // Awaited during the outage, so the task has to end with the write kept on the device. It is
    // sent in the three seconds after ClearAnswer.
    Await(Documents::Merge(profile, DataTree::MakeMap({{"Elo", ++elo}})));
    ClearAnswer();
    Run(3);
  }
  SwitchDevice("tablet");
  EXPECT_EQ(Read(profile)["Elo"].AsInt(), elo);
}

TEST_P(CloudTest, ARefusedWriteIsLoggedAndBlocksNothing) {
  // Two writes that must be refused are queued ahead of a good one: a document of another user and
  // an update of a document that does not exist. Their tasks are kept so that their failures can
  // be read after the good write is through.
  const Task<> refused = Documents::Set("Users/someone-else", ParseJson("{}"));
  const Task<> ofNothing = Documents::Update("User-Profiles/NONE", ParseJson(R"({"Elo":1})"));
  Await(Documents::Set(profile, ParseJson(R"({"Elo":1})")));
  EXPECT_EQ(FailureOf(refused), "refused");
  EXPECT_EQ(FailureOf(ofNothing), "refused");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Users/someone-else"), HasSubstr("NONE")));
  SwitchDevice("tablet");
  EXPECT_THAT(Ids(Documents::List("User-Profiles")), ElementsAre("ABC"));
}

TEST_P(CloudTest, ListsAreOrderedLimitedAndSeePendingWrites) {
  const auto put = [](const std::string& id, int elo) {
    return Documents::Set("User-Profiles/" + id, DataTree::MakeMap({{"Elo", elo}}));
  };
  const auto best = [this] { return Ids(Documents::List("User-Profiles", {{"Elo", true}}, 3)); };
  const auto middling = [this] {
    return Ids(Documents::List("User-Profiles", {}, std::nullopt, Range{.field = "Elo", .least = 5, .most = 9}));
  };
  put("D", 5), put("C", 9), put("B", 5);
  Await(put("A", 1));
  // D and B tie at 5 and the one created first leads, while A with 1 falls past the limit of 3.
  // The list by range has no order of its own and so goes by creation; its bounds 5 and 9 both
  // count as inside.
  EXPECT_THAT(best(), ElementsAre("C", "D", "B"));
  EXPECT_THAT(middling(), ElementsAre("D", "C", "B"));

  SetNetworkUp(false);
  put("E", 7);
  Documents::Delete("User-Profiles/D");
  Documents::Merge("User-Profiles/A", DataTree::MakeMap({{"Elo", 20}}));
  Documents::Merge("User-Profiles/B", DataTree::MakeMap({{"Elo", 4}}));
  // The pending writes change both lists without a server: A leads with 20, E joins with 7, D is
  // gone, and B with 4 is now fourth. In the range, A is too high and B too low.
  EXPECT_THAT(best(), ElementsAre("A", "C", "E"));
  EXPECT_THAT(middling(), ElementsAre("C", "E"));
}

TEST_P(CloudTest, FunctionsAnswerWithJsonText) {
  const std::string id = SignIn();
  const auto push = [](const std::string& key) {
    DataTree data = ParseJson(R"({"ids":[4],"values":[60]})");
    data.Set("key", key);
    return Functions::Call("syncdate-pushseconds", data);
  };
  // The function's result is JSON as text, so it is parsed once more here. The key has to be the
  // caller's own id, and another one is refused below.
  EXPECT_EQ(ParseJson(Await(push(id)).AsText()).Items().at(0)["seconds"].AsDouble(), 60);
  EXPECT_EQ(FailureOf(push("someone-else")), "refused");
  SetNetworkUp(false);
  EXPECT_EQ(FailureOf(Functions::Call("arena-get")), "unavailable");
}

TEST_P(CloudTest, RemoteValuesAreKeptAcrossLaunches) {
  std::filesystem::create_directories(BackendFolder());
  std::ofstream(BackendFolder() / "remote_config.yaml") << "gap: 45\nshown: Yes\nrate: 1.5\n";
  // A default counts until a fetched value is active: gap is 60 here and 45 after the fetch.
  RemoteValues::SetDefault("gap", "60");
  EXPECT_EQ(RemoteValues::GetInt64("gap"), 60);
  EXPECT_TRUE(Await(RemoteValues::FetchAndActivate()));
  EXPECT_EQ(RemoteValues::GetInt64("gap"), 45);
  // The values are the same as before, so nothing new is activated and the result is false without
  // being an error.
  EXPECT_FALSE(Await(RemoteValues::FetchAndActivate()));

  SetNetworkUp(false);
  Restart();
  EXPECT_EQ(FailureOf(RemoteValues::FetchAndActivate()), "unavailable");
  // The fetch has just failed, so these values come from what the launch before kept on the
  // device.
  EXPECT_TRUE(RemoteValues::GetBool("shown"));
  EXPECT_EQ(RemoteValues::GetDouble("rate"), 1.5);
  // A real is not cut down to 1 and an unknown name does not become 0: both throw, so a wrong type
  // or name cannot pass for a value.
  EXPECT_THROW(RemoteValues::GetInt64("rate"), engine::DataError);
  EXPECT_THROW(RemoteValues::GetInt64("absent"), engine::DataError);
}

}  // namespace
}  // namespace platform
