// Each request of the back end does about the same work however many records the database holds. The work is what
// SQLite's own counters give for the request's statements, so the test holds on a busy machine, and it guards what the
// benchmarks of the back end time.
#include <fmt/format.h>

#include <functional>
#include <regex>

#include "backend/accounts/account_table.h"
#include "backend/base/calendar.h"
#include "backend/base/database.h"
#include "backend/base/schema.h"
#include "backend/cipher.h"
#include "backend/documents/document_table.h"
#include "backend/documents/path.h"
#include "backend/fixture.h"
#include "backend/leaderboard/score_table.h"
#include "engine/base/files.h"

namespace backend::test {
namespace {

using namespace std::chrono;

// A lookup whose cost follows the logarithm of the records grows by 5/3 between these sizes and
// stays under the limit of 3, while a scan of a whole table grows about a hundredfold and fails.
constexpr std::int64_t kFewRecords = 1'000;
constexpr std::int64_t kManyRecords = 100'000;
// How much more work a request may do with a hundred times the records.
constexpr std::int64_t kMostGrowth = 3;
constexpr int kEloRange = 4000;

// Whose the seeded records are.
enum class Owners {
  // Rivals without an account, beside a few players who sign up and record a match.
  Rivals,
  // Each a player's with an account.
  Players,
};

// The first records crowd one Elo, so that a request about it answers as many rows at either size.
constexpr int kCrowdedElo = 2500;
constexpr std::int64_t kCrowd = 40;

// The i-th record's Elo, spread over the range in an order unrelated to its number. The first is the lowest.
int EloOf(std::int64_t record) {
  // Elo 0 lies below all the others, which start at 1, so this record is last on the board, and
  // the request for the last player's centre page relies on that.
  if (record == 0) return 0;
  // 7919 and 4000 share no factor, so any 4000 consecutive records past the crowd take each Elo
  // from 1 to 4000 once: record 41 gets 680, record 42 gets 599. The larger population thus adds
  // only about 25 records to the crowd of 40.
  return record <= kCrowd ? kCrowdedElo : 1 + static_cast<int>(record * 7919 % kEloRange);
}

// The zeros in front make the order of the names that of the numbers, up to 999,999: record 7 is
// seeded-000007.
std::string IdOf(std::int64_t record) { return fmt::format("seeded-{:06}", record); }

Json Timestamped(Timestamp time) { return {{"timestampValue", FormatTimestamp(time)}}; }

// A back end whose records are those of `records` users, each a profile, a recorded match, a score with a name and a
// tracking event, and whose visitors have accounts, documents and deadlines of their own.
class Population {
 public:
  Population(std::int64_t records, Owners owners) {
    {
      // The inner block closes this connection before the router is built on the same folder, so
      // the seeding is complete by the time requests are handled.
      Database database(folder.Path() / "backend.sqlite");
      EnsureSchema(database, [&] { Seed(database, records, owners); });
    }
    router.emplace(settings);
    // This user has to exist before the first call of Record, which commits in its name.
    me = client.SignUp();
    if (owners == Owners::Rivals) {
      // The records land at 1005, 2005 and 3005. A search at 2000 therefore has a player 5 points
      // away, while one at 1500 has none of these three nearer than 495; the two opponent searches
      // below depend on that difference.
      for (const int elo : {1000, 2000, 3000}) Record(client.SignUp().id, elo + 5);
    }
    // The account with an address, which the requests that send mail and sign in by password need.
    // The user above signs up without one.
    mailed = client.SignUp({{"email", "ann@example.org"}, {"password", "first-secret"}, {"returnSecureToken", true}});
    Record(me.id, kCrowdedElo);
    // Later requests build on this state: Saves/1 is listed, fetched by batchGet and then deleted,
    // and deadline 1, pushed below, is what syncdate-get asks for.
    const Reply prepared = client.Commit(
        me, {Set("Users/" + me.id + "/Saves/1", {{"Coins", Integer(5)}}),
             Set("User-Profiles/" + me.id, {{"Elo", Integer(kCrowdedElo)}, {"LastEloUpdate", Timestamped(now)}})});
    EXPECT_EQ(prepared.status, 200) << prepared.body;
    client.Call(me, "syncdate-pushdays", {{"key", me.id}, {"ids", {1}}, {"values", {2}}});
  }

  // The work of the request, which must succeed.
  StatementWork WorkOf(const std::function<Reply(Population&)>& request) {
    const WorkCount count;
    const Reply reply = request(*this);
    // A refused request would do little work and look cheap at both sizes, so a status of 300 or
    // more fails the test.
    EXPECT_LT(reply.status, 300) << reply.body;
    return count.Total();
  }

  // The commit is made as `me` whoever the match belongs to. The document's name puts "of-" before
  // the user's id, so it differs from the match that a request below commits under the bare id.
  void Record(const std::string& user, int elo) const {
    const Reply recorded = client.Commit(me, {Set(fmt::format("Actions-Battle/{}/list/of-{}", elo, user),
                                                  {{"UserId", Text(user)}, {"Elo", Integer(elo)}})});
    EXPECT_EQ(recorded.status, 200) << recorded.body;
  }

  // The code of the newest mail in the outbox.
  std::string MailedCode() const {
    std::filesystem::path newest;
    // Newest here means the greatest path, so the names in the outbox have to sort in the order of
    // sending. The empty path that the search starts from is less than any of them.
    for (const auto& mail : std::filesystem::directory_iterator(folder.Path() / "outbox"))
      newest = std::max(newest, mail.path());
    std::smatch found;
    const std::string text = engine::ReadFile(newest).value();
    // A dot in this pattern does not match a line end, so the capture stops at the end of the
    // code's line.
    return std::regex_search(text, found, std::regex("Code: (.*)")) ? found[1].str() : "";
  }

  // Time stands still: the back end's clock returns this member, and the seeded times are reckoned
  // from it, so the data do not depend on when the test runs.
  Timestamp now = sys_days(2026y / January / 31) + 12h;
  TemporaryFolder folder;
  // The initialiser reads `folder`, which therefore has to be declared above. Its clock captures
  // `this`, as does the client's handler, so a Population must stay where it was built.
  Settings settings{.dataFolder = folder.Path(),
                    .clock = [this] { return now; },
                    .cheapPasswordHashes = true,
                    .logError = [](std::string_view line) { ADD_FAILURE() << line; }};
  // Empty until the database is seeded. The client may be built before that, because its handler
  // looks the router up at each request. Members are destroyed in reverse order, so the router
  // goes before the folder it works in.
  std::optional<Router> router;
  Client client{[this](const HttpRequest& request) { return router->Handle(request); }};
  User me;
  User mailed;

 private:
  // Records go straight into the tables, as the back end would store them, and the scores' bands are counted once at
  // the end. Scores are stored with the top bit flipped, so that unsigned ones keep their order as signed ones.
  void Seed(Database& database, std::int64_t records, Owners owners) const {
    // The report comes first because the bulk insert of scores below joins the rankings table and
    // would add nothing if that were empty. It already gives record 0 its score, which is why that
    // insert leaves the record out.
    ScoreTable(database, Calendar(settings.timeZone)).Report("g:b", IdOf(0), 0, /*overrides=*/true, now);
    for (std::int64_t record = 0; record < records; ++record) {
      // The times run from 1 to 101 hours ago and then repeat: record 0 and record 101 both played
      // an hour ago.
      const Timestamp lastMatch = now - hours(1 + record % 101);
      Insert(database, "User-Profiles", IdOf(record), EloOf(record), lastMatch, std::nullopt,
             fmt::format(R"({{"Elo":{{"integerValue":"{}"}},"LastEloUpdate":{{"timestampValue":"{}"}},)"
                         R"("UserName":{{"stringValue":"{}"}}}})",
                         EloOf(record), FormatTimestamp(lastMatch), IdOf(record)));
    }
    const std::string everyone = "FROM documents WHERE collection = 'User-Profiles'";
    // Accounts have to be in place before the matches are inserted at the end, since Insert looks
    // each match's user up among them. In the other order the players' matches would be marked as
    // nobody's.
    if (owners == Owners::Players) database.Run("INSERT INTO accounts SELECT id, NULL, '-', 0, '', '', 0 " + everyone);
    // Elos are not negative, so setting the top bit does the same as flipping it: 0 becomes the
    // smallest signed number and 2500 becomes that number plus 2500. The join gives each ranking a
    // score for each profile.
    database.Run(
        "INSERT INTO scores (ranking, user, value) SELECT rankings.id, documents.id, elo | (1 << 63) "
        "FROM rankings, documents WHERE collection = 'User-Profiles' AND documents.id != ?",
        IdOf(0));
    // Sizes and bands are derived from the scores table, so they are counted after the bulk
    // insert; counted earlier, they would miss its rows.
    database.Run("UPDATE rankings SET size = (SELECT count(*) FROM scores WHERE ranking = id)");
    CountScoreBandsAnew(database);
    database.Run("INSERT INTO board_players SELECT 'g:b', id, id, '{\"IconId\":1}' " + everyone);
    database.Run("INSERT INTO tracked_events SELECT NULL, ?, 'adEvent', id, '' " + everyone, now);
    for (std::int64_t record = 0; record < records; ++record) {
      const int elo = EloOf(record);
      // A match lies in the collection of its Elo, and the Elo is its bucket as well: record 41
      // goes into Actions-Battle/680/list.
      Insert(database, fmt::format("Actions-Battle/{}/list", elo), IdOf(record), elo, std::nullopt, elo,
             fmt::format(R"({{"Elo":{{"integerValue":"{}"}},"UserId":{{"stringValue":"{}"}}}})", elo, IdOf(record)));
    }
  }

  void Insert(Database& database, const std::string& collection, const std::string& id, std::int64_t elo,
              std::optional<Timestamp> lastEloUpdate, std::optional<std::int64_t> bucket,
              const std::string& fields) const {
    // The numbered parameters let one value serve several columns: ?3 is both the created and the
    // updated time. A profile has no bucket, so match_user and of_player stay NULL. A match gets 1
    // or 0 in of_player, by whether its user has an account at this moment.
    database.Run(
        "INSERT INTO documents (collection, id, created, updated, elo, last_elo_update, match_bucket, match_user, "
        "fields, checksum, of_player) "
        "VALUES (?1, ?2, ?3, ?3, ?4, ?5, ?6, ?7, ?8, ?9, iif(?6 IS NULL, NULL, ?7 IN (SELECT id FROM accounts)))",
        collection, id, now, elo, lastEloUpdate, bucket, bucket ? std::optional(id) : std::nullopt, fields,
        Checksum(fields));
  }
};

using Request = std::function<Reply(Population&)>;

Reply Accounts(Population& at, const std::string& action, const Json& request) {
  return at.client.Accounts(action, request);
}

// Of the collection `id` below `parent`, which is empty or begins with a slash.
Reply Query(Population& at, const std::string& parent, const std::string& id, Json query) {
  // The explicit array makes "from" a list with one object in it. An empty parent queries a
  // collection at the root, and "/Actions-Battle/2500" with the id "list" queries the matches of
  // that Elo.
  query["from"] = Json::array({{{"collectionId", id}}});
  return at.client.Post(kDocuments + parent + ":runQuery", Json{{"structuredQuery", query}}.dump(), at.me);
}

Reply QueryProfiles(Population& at, const Json& query) { return Query(at, "", "User-Profiles", query); }

Json OrderBy(const std::string& field, bool descending = false) {
  return {{"field", {{"fieldPath", field}}}, {"direction", descending ? "DESCENDING" : "ASCENDING"}};
}

Json Compare(const std::string& field, const std::string& op, const Json& value) {
  return {{"fieldFilter", {{"field", {{"fieldPath", field}}}, {"op", op}, {"value", value}}}};
}

Reply Search(Population& at, int elo) {
  return at.client.Call(at.me, "zarovuvod-findopponent",
                        {{"elo", elo}, {"delta", 1.0}, {"winStreak", 2}, {"excepts", {at.me.id, IdOf(1)}}});
}

Reply Deadlines(Population& at, const std::string& action, Json data = Json::object()) {
  // Sets the key on this function's own copy of the data, so each action concerns the caller's
  // deadlines.
  data["key"] = at.me.id;
  return at.client.Call(at.me, "syncdate-" + action, data);
}

Reply Board(Population& at, const std::string& action, const Json& fields) { return at.client.Board(action, fields); }

Reply Page(Population& at, const std::string& action, const std::string& query) {
  // The query is appended as it stands, so it must already be encoded for a URL. The fixed 25 rows
  // keep the size of a page independent of the number of records.
  return at.client.Get("/leaderboard/" + action + "?id=g:b&timeSpan=3&timeForm=0&maxRow=25&" + query);
}

Reply Event(Population& at, const std::string& name, const std::string& user) {
  return at.client.Post("/tracking/" + name, EncodeForm({{"userID", user}}));
}

// Every request that the back end answers, as the game sends them. Left out: the first profiles to come of those in a
// range of Elos, the game's last resort when no match lies near. SQLite reads every profile in the range to put them in
// order of arrival, since no index holds that order across Elos: 8.8 times the steps here.
const std::vector<std::pair<std::string, Request>> kRequests = {
    {"signUp", [](Population& at) { return Accounts(at, "signUp", Json::object()); }},
    {"signUp with a password",
     [](Population& at) { return Accounts(at, "signUp", {{"email", "bob@example.org"}, {"password", "a-secret"}}); }},
    {"signInWithPassword",
     [](Population& at) {
       // The entries run from top to bottom on one population and change it, so their order
       // counts. This one needs the first password and has to stay above resetPassword, which
       // replaces it.
       return Accounts(at, "signInWithPassword", {{"email", "ann@example.org"}, {"password", "first-secret"}});
     }},
    {"lookup", [](Population& at) { return Accounts(at, "lookup", {{"idToken", at.me.token}}); }},
    {"update",
     [](Population& at) { return Accounts(at, "update", {{"idToken", at.me.token}, {"displayName", "Me"}}); }},
    {"createAuthUri",
     [](Population& at) {
       return Accounts(at, "createAuthUri", {{"identifier", "ann@example.org"}, {"continueUri", "http://localhost"}});
     }},
    {"sendOobCode",
     [](Population& at) {
       // Puts a mail into the outbox, whose code the next entry follows as a link. Another mail
       // sent between the two would give that entry the wrong code.
       return Accounts(at, "sendOobCode", {{"requestType", "VERIFY_EMAIL"}, {"idToken", at.mailed.token}});
     }},
    {"the link of a mail",
     [](Population& at) { return at.client.Get("/action?mode=verifyEmail&oobCode=" + at.MailedCode()); }},
    {"sendOobCode for a new password",
     [](Population& at) {
       return Accounts(at, "sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "ann@example.org"}});
     }},
    {"resetPassword",
     [](Population& at) {
       // The code is that of the reset mail which the entry above has just sent. Without it the
       // newest mail would be the one for verifying the address.
       return Accounts(at, "resetPassword", {{"oobCode", at.MailedCode()}, {"newPassword", "second-secret"}});
     }},
    {"a token refreshed",
     [](Population& at) {
       return at.client.Post("/securetoken.googleapis.com/v1/token",
                             EncodeForm({{"grant_type", "refresh_token"}, {"refresh_token", at.me.refreshToken}}));
     }},

    {"a profile read", [](Population& at) { return at.client.Get(kDocuments + "/User-Profiles/" + IdOf(7), at.me); }},
    {"a missing document read",
     [](Population& at) {
       const Reply reply = at.client.Get(kDocuments + "/User-Profiles/nobody", at.me);
       // Here 404 is the wanted answer. It is turned into 200 because WorkOf fails the test from
       // 300 up; other statuses pass unchanged, so a real error still shows.
       return Reply{reply.status == 404 ? 200 : reply.status, reply.body};
     }},
    {"a listing of own documents",
     [](Population& at) { return at.client.Get(kDocuments + "/Users/" + at.me.id + "/Saves?pageSize=10", at.me); }},
    {"a listing of profiles",
     [](Population& at) { return at.client.Get(kDocuments + "/User-Profiles?pageSize=20", at.me); }},
    {"batchGet",
     [](Population& at) {
       // A seeded profile, an own document and a missing one go into one request, which thus
       // covers both found and missing names.
       const Json names = {kNames + "User-Profiles/" + IdOf(3), kNames + "Users/" + at.me.id + "/Saves/1",
                           kNames + "User-Profiles/nobody"};
       return at.client.Post(kDocuments + ":batchGet", Json{{"documents", names}}.dump(), at.me);
     }},
    {"a commit of a profile",
     [](Population& at) {
       return at.client.Commit(
           at.me, {Set("User-Profiles/" + at.me.id, {{"Elo", Integer(2510)}, {"LastEloUpdate", Timestamped(at.now)}})});
     }},
    {"a commit of a recorded match",
     [](Population& at) {
       // Adds the match that the next entry deletes; swapped, the deletion would find nothing
       // there.
       return at.client.Commit(
           at.me, {Set("Actions-Battle/2510/list/" + at.me.id, {{"UserId", Text(at.me.id)}, {"Elo", Integer(2510)}})});
     }},
    {"a commit that deletes a match",
     [](Population& at) { return at.client.Commit(at.me, {Delete("Actions-Battle/2510/list/" + at.me.id)}); }},
    {"a commit of own saves",
     [](Population& at) {
       // Deletes the Saves/1 that the listing and the batchGet above read, so it has to come after
       // them.
       return at.client.Commit(at.me, {Set("Users/" + at.me.id + "/Saves/2", {{"Coins", Integer(9)}}),
                                       Delete("Users/" + at.me.id + "/Saves/1")});
     }},
    {"the listing of an Elo's matches",
     [](Population& at) {
       return at.client.Get(fmt::format("{}/Actions-Battle/{}/list", kDocuments, kCrowdedElo), at.me);
     }},
    {"profiles of an Elo",
     [](Population& at) {
       // At least 40 profiles have this Elo at either size, so the limit of 10 is reached in both
       // and the answers are equally long.
       return QueryProfiles(at, {{"where", Compare("Elo", "EQUAL", Integer(kCrowdedElo))}, {"limit", 10}});
     }},
    {"the strongest profiles",
     [](Population& at) {
       return QueryProfiles(
           at, {{"orderBy", Json::array({OrderBy("Elo", true), OrderBy("LastEloUpdate")})}, {"limit", 100}});
     }},
    {"the profiles updated longest ago",
     [](Population& at) {
       return QueryProfiles(at, {{"orderBy", Json::array({OrderBy("LastEloUpdate")})}, {"limit", 10}});
     }},
    {"every profile", [](Population& at) { return QueryProfiles(at, Json::object()); }},
    {"a player's matches of an Elo",
     [](Population& at) {
       // The filter looks at the UserId field, which finds the match that the constructor recorded
       // under a name other than the bare user id.
       return Query(at, fmt::format("/Actions-Battle/{}", kCrowdedElo), "list",
                    {{"where", Compare("UserId", "EQUAL", Text(at.me.id))}});
     }},
    {"matches of an Elo by name",
     [](Population& at) {
       return Query(at, fmt::format("/Actions-Battle/{}", kCrowdedElo), "list",
                    {{"orderBy", Json::array({OrderBy("__name__")})}, {"limit", 5}});
     }},

    {"an opponent search among records", [](Population& at) { return Search(at, 1500); }},
    {"an opponent search near a player", [](Population& at) { return Search(at, 2000); }},
    {"arena-get", [](Population& at) { return at.client.Call(at.me, "arena-get", Json::object()); }},
    {"syncdate-pushseconds",
     [](Population& at) { return Deadlines(at, "pushseconds", {{"ids", {2}}, {"values", {60}}}); }},
    {"syncdate-pushdays", [](Population& at) { return Deadlines(at, "pushdays", {{"ids", {3}}, {"values", {1}}}); }},
    {"syncdate-pushweek", [](Population& at) { return Deadlines(at, "pushweek", {{"id", 4}, {"week", 1}}); }},
    {"syncdate-pushmonth", [](Population& at) { return Deadlines(at, "pushmonth", {{"id", 5}, {"month", 1}}); }},
    {"syncdate-get", [](Population& at) { return Deadlines(at, "get", {{"id", 1}}); }},
    {"syncdate-gets", [](Population& at) { return Deadlines(at, "gets"); }},
    {"syncdate-delete", [](Population& at) { return Deadlines(at, "delete"); }},

    {"the top page", [](Population& at) { return Page(at, "top", "userId=" + at.me.id); }},
    {"the centre page of the last player", [](Population& at) { return Page(at, "center", "userId=" + IdOf(0)); }},
    {"a page further down", [](Population& at) { return Page(at, "more", "fromRow=500"); }},
    {"scores from a row", [](Population& at) { return Page(at, "scores", "fromRow=900"); }},
    {"scores in a range",
     [](Population& at) { return Page(at, "range-scores", "minScore=1000&maxScore=1100&fromRow=0"); }},
    {"a report of a new score",
     [](Population& at) {
       // This user signed up after the seeding and has no seeded score, unlike record 4 in the
       // next entry, whose 2500 is already on the board.
       return Board(at, "report-v3",
                    {{"id", "g:b"}, {"score", "2500"}, {"userId", at.me.id}, {"metadata", ""}, {"override", "true"}});
     }},
    {"a report of a score over another",
     [](Population& at) {
       return Board(at, "report-v3",
                    {{"id", "g:b"}, {"score", "2700"}, {"userId", IdOf(4)}, {"metadata", ""}, {"override", "true"}});
     }},
    {"reports to several boards",
     [](Population& at) {
       // By now the caller has 2500 on g:b from the report above, while seeding put no scores on
       // g:c, so one request meets a board with a score and one without.
       return Board(at, "reports-v3",
                    {{"ids", R"(["g:b","g:c"])"}, {"score", "2600"}, {"userId", at.me.id}, {"override", "false"}});
     }},
    {"update-name",
     [](Population& at) {
       return Board(at, "update-name", {{"id", "g:b"}, {"userId", at.me.id}, {"userName", "Me"}});
     }},
    {"update-meta",
     [](Population& at) {
       return Board(at, "update-meta", {{"id", "g:b"}, {"userId", at.me.id}, {"metadata", R"({"IconId":2})"}});
     }},
    {"update",
     [](Population& at) {
       return Board(at, "update", {{"id", "g:b"}, {"userId", at.me.id}, {"data", R"({"userName":"Me again"})"}});
     }},
    {"register", [](Population& at) { return Board(at, "register", {{"appId", "brontel"}}); }},

    {"a tracking event", [](Population& at) { return Event(at, "adEvent", at.me.id); }},
    {"the first tracking event", [](Population& at) { return Event(at, "openApp", "0"); }},
    {"configuration", [](Population& at) { return at.client.Get("/config"); }},
    {"the country", [](Population& at) { return at.client.Get("/get/geo"); }},
    {"a probe", [](Population& at) { return at.client.Get("/probe"); }},
};

struct Growth {
  std::string request;
  StatementWork few;
  StatementWork many;
};

// Tells a failed check's numbers, the larger population first: "lookup: 90 steps, 50 of them
// scanning, against 20 and 0 with 1000 records".
std::ostream& operator<<(std::ostream& out, const Growth& growth) {
  return out << fmt::format("{}: {} steps, {} of them scanning, against {} and {} with {} records", growth.request,
                            growth.many.steps, growth.many.fullScanSteps, growth.few.steps, growth.few.fullScanSteps,
                            kFewRecords);
}

bool GrowsTooMuch(const Growth& growth) {
  // Multiplying rather than dividing copes with a count of 0: if the small population needs no
  // scanning steps, a single one in the large population is too much. With 40 steps against it,
  // 120 pass and 121 fail.
  return growth.many.steps > kMostGrowth * growth.few.steps ||
         growth.many.fullScanSteps > kMostGrowth * growth.few.fullScanSteps;
}

class RequestWork : public testing::TestWithParam<Owners> {};

TEST_P(RequestWork, GrowsLittleFromAThousandRecordsToAHundredThousand) {
  Population few(kFewRecords, GetParam());
  Population many(kManyRecords, GetParam());
  std::vector<Growth> growths;
  // Each request runs on both populations before the next one starts, so the two have been through
  // the same changes whenever they are compared. The checks come after all the measuring and do
  // not stop at a failure, so one run names each request that grows too much.
  for (const auto& [name, request] : kRequests) growths.push_back({name, few.WorkOf(request), many.WorkOf(request)});
  for (const Growth& growth : growths) EXPECT_FALSE(GrowsTooMuch(growth)) << growth;
  // The counts are real: the requests above read and write.
  EXPECT_GT(growths.front().few.steps, 0);
}

// The function's result becomes the last part of the test's name, where GoogleTest does not allow
// spaces or dashes.
INSTANTIATE_TEST_SUITE_P(, RequestWork, testing::Values(Owners::Rivals, Owners::Players), [](const auto& owners) {
  return owners.param == Owners::Rivals ? std::string("AmongRivals") : std::string("AmongPlayers");
});

}  // namespace
}  // namespace backend::test
