/*
 * Tests the game's services by the answers they give: deadlines and seasons, the search for an
 * opponent, seeded rivals, leaderboards, tracking, configuration and promotions. Most tests send
 * requests through the fixture's client and move its clock or change its settings, which a
 * restarted router then takes up. Where a test must see or alter what is stored, it closes the
 * router first and opens the SQLite file itself. The test of write turns needs no router and works
 * on a database of its own.
 */
#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <numeric>
#include <thread>

#include "backend/accounts/account_table.h"
#include "backend/base/database.h"
#include "backend/fixture.h"
#include "backend/rivals/roster.h"
#include "backend/rivals/seeding.h"
#include "engine/data/assets.h"

namespace backend::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// The functions are called as ann, who is signed up once the base class has built the router.
class Functions : public BackendTest {
 protected:
  // The answer wraps its value twice: "result" holds JSON as text, which is parsed again, or null,
  // which is passed on. An error reply has no "result", so at() throws.
  Json Result(const std::string& function, const Json& data) const {
    const Json result = client.Call(ann, function, data).Parsed().at("result");
    return result.is_null() ? result : Json::parse(result.get<std::string>());
  }

  // Takes the data by value to add the key, which is the id of the user whose deadlines are meant.
  Json Deadline(const std::string& action, Json data = Json::object()) const {
    data["key"] = ann.id;
    return Result("syncdate-" + action, data);
  }

  // Gives null when nobody is found. The search does not leave out the caller by itself: a test
  // that must not meet ann names her in the exceptions.
  Json Opponent(int elo, const std::vector<std::string>& excepts = {}) const {
    return Result("zarovuvod-findopponent", {{"elo", elo}, {"delta", 1.0}, {"winStreak", 0}, {"excepts", excepts}});
  }

  // The Elo that counts is the one in the path. The field says -1, so a search that read it
  // instead would give a wrong Elo and fail the tests.
  void Record(const std::string& user, int elo) const {
    client.Commit(ann, {Set(fmt::format("Actions-Battle/{}/list/of-{}", elo, user),
                            {{"UserId", Text(user)}, {"Elo", Integer(-1)}})});
  }

  // Starts again from an empty folder with the game's own rivals. The router is closed before its
  // files are removed, and ann signs up anew because her account went with them.
  void SeedRivals() {
    router.reset();
    std::filesystem::remove_all(folder.Path());
    settings.rivalsFile = engine::Assets::Root() / "backend/rivals.yaml";
    Restart();
    ann = client.SignUp();
  }

  User ann = client.SignUp();
};

TEST_F(Functions, DeadlinesCountFromNowOrFromMidnight) {
  // Two hours ahead, the fixture's noon is 14:00 local time, so the next local midnight is 10
  // hours away.
  settings.timeZone = [](Timestamp) { return 2h; };
  Restart();
  // Seconds count from now, and a deadline already past is accepted.
  EXPECT_EQ(Deadline("pushseconds", {{"ids", {1, 2}}, {"values", {90, -5}}}),
            Json::parse(R"([{"id":1,"seconds":90},{"id":2,"seconds":-5}])"));
  EXPECT_EQ(Deadline("pushdays", {{"ids", {2}}, {"values", {1}}})[0]["seconds"], 10 * kHour);
  // Seven days from the midnight that began today: 10 hours to the coming midnight and six days
  // more.
  EXPECT_EQ(Deadline("pushweek", {{"id", 3}, {"week", 1}})["seconds"], 6 * kDay + 10 * kHour);
  // There is no 31 February, so the month ends on the 28th, 27 days after the midnight that begins
  // 1 February.
  EXPECT_EQ(Deadline("pushmonth", {{"id", 3}, {"month", 1}})["seconds"], 27 * kDay + 10 * kHour);  // 28 February.

  // The 90 s deadline is now 10 s past; it is still kept, and told as a negative number.
  now += 100s;
  EXPECT_EQ(Deadline("get", {{"id", 1}})["seconds"], -10);
  EXPECT_EQ(Deadline("get", {{"id", 4}}), Json::object());
  EXPECT_EQ(client.Call(client.SignUp(), "syncdate-delete", {{"key", ann.id}}).status, 403);
  // Five were pushed under ids 1, 2 and 3, so a later push under the same id took the place of the
  // earlier one.
  EXPECT_EQ(Deadline("gets").size(), 3);
  Deadline("delete");
  EXPECT_EQ(Deadline("gets"), Json::object());
}

TEST_F(Functions, ASeasonIsACalendarMonth) {
  // January 2026 is season 13, with the 12 hours from noon to midnight left of it. At that
  // midnight season 14 begins, with all 28 days of February ahead.
  EXPECT_EQ(Result("arena-get", nullptr), (Json{{"season", 13}, {"seconds", 12 * kHour}}));
  now += 12h;
  ann = client.SignUp();
  EXPECT_EQ(Result("arena-get", nullptr), (Json{{"season", 14}, {"seconds", 28 * kDay}}));
}

TEST_F(Functions, TheSearchPicksAmongNearRecordsOfOtherUsers) {
  EXPECT_EQ(Opponent(500), nullptr);
  // The one at exactly 500 would be the nearest, but is named as an exception below. The one at
  // 900 may come up only when all nearer ones are excepted.
  for (const auto& [user, elo] : {std::pair("me", 500), {"below", 490}, {"above", 520}, {"far", 900}})
    Record(user, elo);

  std::set<std::string> met;
  // Thirty searches, so that both near users turn up: with an even choice, one of them would be
  // missed about once in 500 million runs.
  for (int i = 0; i < 30; ++i) met.insert(Opponent(500, {"me"})["UserId"]);
  EXPECT_THAT(met, UnorderedElementsAre("below", "above"));
  EXPECT_EQ(Opponent(500, {"me", "below", "above"}), (Json{{"UserId", "far"}, {"Elo", 900}, {"id", "of-far"}}));

  // The search must follow a deletion too: with the last record gone that is not excepted, it
  // finds nobody.
  client.Commit(ann, {Delete("Actions-Battle/900/list/of-far")});
  EXPECT_EQ(Opponent(500, {"me", "below", "above"}), nullptr);
}

TEST_F(Functions, TheSameSeedMeetsTheSameRivals) {
  // The rivals stay in the database across these restarts; only the seed changes. Ten meetings are
  // strung together, since a single one could agree by chance.
  const auto meet = [&](std::uint64_t seed) {
    settings.seed = seed;
    Restart();
    std::string met;
    for (int i = 0; i < 10; ++i) met += Opponent(100)["UserId"];
    return met;
  };
  SeedRivals();
  EXPECT_EQ(meet(1), meet(1));
  EXPECT_NE(meet(1), meet(2));
}

TEST_F(Functions, ALonePlayerMeetsNearRivalsThatGrowStronger) {
  SeedRivals();
  const Roster roster = ReadRoster(settings.rivalsFile);
  // The users of the last ten searches, which the next search must leave out.
  std::vector<std::string> recent(10);
  std::vector<int> powers;
  for (int elo = 0; elo <= roster.rivals.back().elo; elo += 50) {
    const Json record = Opponent(elo, recent);
    // The count of powers so far picks the slot, so the eleventh search overwrites the first: 10 %
    // 10 is 0.
    recent[powers.size() % recent.size()] = record["UserId"];
    powers.push_back(record["DeckPower"]);
    // The distance allowed grows with the Elo: 100 at 0, 200 at 500, 300 at 1000.
    EXPECT_NEAR(record["Elo"].get<int>(), elo, 100 + elo / 5.0);
    EXPECT_GE(record["Actions"].size(), 21);
    // A rival has a profile as a player has, under the same name as in the match record.
    const Json profile = client.Get(kDocuments + "/User-Profiles/" + record["UserId"].get<std::string>(), ann).Parsed();
    EXPECT_EQ(profile["fields"]["UserName"], Text(record["UserName"]));
  }
  // Neighbouring rivals may be out of step in power, so only the first, the middle and the last
  // are compared.
  EXPECT_LT(powers.front(), powers[powers.size() / 2]);
  EXPECT_LT(powers[powers.size() / 2], powers.back());

  // A second start on the same database must not seed again: the board still has one row for each
  // rival, with the last of the roster on top.
  Restart();
  const Json top = client.Page("top", "id=" + roster.leaderboard);
  EXPECT_EQ(top["maxRange"], roster.rivals.size());
  EXPECT_EQ(top["scores"][0]["metadata"], fmt::format(R"({{"IconId":{}}})", roster.rivals.back().icon));
}

TEST_F(Functions, AMistakeInTheRivalsNamesItsLineAndLeavesNothingHalfSeeded) {
  const std::filesystem::path file = folder.Path() / "rivals.yaml";
  // The stream is a temporary, closed at the end of the statement, so the text is in the file
  // before a router reads it. The unknown word stands on its fourth line.
  std::ofstream(file) << "leaderboard: g:b\ntroops:\nplans:\n  p: [[PLUS A], [DOUBLE A]]\nrivals:\n";
  Settings fresh{.dataFolder = folder.Path() / "fresh", .rivalsFile = file};
  EXPECT_THAT([&] { Router{fresh}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("rivals.yaml:4: 'DOUBLE' is not one of")));
  // The same data folder is used again, so what the failed start left there must not keep a router
  // from opening.
  fresh.rivalsFile.clear();
  EXPECT_NO_THROW(Router{fresh});
}

// For ThreadSanitizer: searches read at once, and draw their numbers beside each other.
TEST_F(Functions, SearchesOnManyThreadsAtOnceEachFindARival) {
  SeedRivals();
  std::atomic<int> found = 0;
  {
    // The threads are joined at the end of this block, before the count is read. A search that
    // finds nobody gives null, which adds nothing.
    std::vector<std::jthread> searches;
    for (int thread = 0; thread < 8; ++thread) {
      searches.emplace_back([&] {
        for (int search = 0; search < 25; ++search) found += Opponent(10 * search).is_object();
      });
    }
  }
  EXPECT_EQ(found, 8 * 25);
}

TEST_F(Functions, AHostSeedsAsManyRivalsAsAskedAndCanTakeThemAwayLater) {
  const Roster roster = ReadRoster(engine::Assets::Root() / "backend/rivals.yaml");
  const auto boardSize = [&] { return client.Page("top", "id=" + roster.leaderboard)["maxRange"].get<int>(); };
  settings.rivalCount = 0;
  SeedRivals();
  EXPECT_EQ(Opponent(500), nullptr);
  EXPECT_EQ(boardSize(), 0);

  settings.rivalCount = 3;
  SeedRivals();
  EXPECT_EQ(boardSize(), 3);
  // Even three rivals reach from the first of the roster to the last, so both ends are found at
  // exactly their own Elo.
  EXPECT_EQ(Opponent(roster.rivals.front().elo)["Elo"], roster.rivals.front().elo);
  EXPECT_EQ(Opponent(roster.rivals.back().elo)["Elo"], roster.rivals.back().elo);

  // All of them, beside a player whose match, profile and score stay.
  settings.rivalCount.reset();
  SeedRivals();
  // The player gets one of each thing a rival has: a match, a profile and a score, here on a board
  // other than the rivals'.
  Record(ann.id, 500);
  client.Commit(ann, {Set("User-Profiles/" + ann.id, {{"Elo", Integer(500)}})});
  client.Report(ann.id, 500);
  // A rival's profile that a player has written to goes too.
  client.Commit(ann, {Set("User-Profiles/rival-001", {{"Elo", Integer(1)}})});
  // The router lets go of the database before the test opens the file itself.
  router.reset();
  {
    Database database(folder.Path() / "backend.sqlite");
    // Gives the number of rivals removed, so a second run, with none left, gives 0.
    EXPECT_EQ(database.Write([&] { return RemoveSeededRivals(database, Calendar(settings.timeZone)); }),
              roster.rivals.size());
    EXPECT_EQ(database.Write([&] { return RemoveSeededRivals(database, Calendar(settings.timeZone)); }), 0);
  }
  Restart();
  // Wherever the search starts, the player's own match is the only one left to meet.
  for (const int elo : {0, 500, roster.rivals.back().elo}) EXPECT_EQ(Opponent(elo)["UserId"], ann.id);
  EXPECT_EQ(boardSize(), 0);
  // The board that Report writes to still has the player's one row.
  EXPECT_EQ(client.Page("top", "")["maxRange"], 1);
  EXPECT_EQ(client.Get(kDocuments + "/User-Profiles/" + ann.id, ann).status, 200);
  EXPECT_EQ(client.Get(kDocuments + "/User-Profiles/rival-001", ann).status, 404);
}

TEST_F(Functions, APlayersMatchGoesBeforeSeededRivalsOfTheSameStanding) {
  SeedRivals();
  const User bob = client.SignUp();
  Record(bob.id, 505);
  std::set<std::string> met;
  // Rivals stand near 500 too, so meeting bob alone in twenty searches shows that he goes first,
  // not that he is the only choice.
  for (int i = 0; i < 20; ++i) met.insert(Opponent(500, {ann.id})["UserId"]);
  EXPECT_THAT(met, UnorderedElementsAre(bob.id));
  // Farther than the nearest rivals by more than the slack, it is not of the same standing.
  met.clear();
  // From 300, bob's 505 is 205 away, and there are rivals much nearer.
  for (int i = 0; i < 20; ++i) met.insert(Opponent(300, {ann.id})["UserId"]);
  EXPECT_THAT(met, Not(Contains(bob.id)));
}

// The mark of a player's match is kept in the database: it must be right in one made by an earlier version, and when an
// account is made after a match was recorded under its id.
TEST_F(Functions, APlayersMatchGoesFirstInAnEarlierDatabaseAndOnceItsAccountIsMade) {
  SeedRivals();
  const User bob = client.SignUp();
  Record(bob.id, 505);
  // A match under an id that has no account yet.
  Record("carol", 1005);
  router.reset();
  // Drops the column that holds the mark and sets the version back to 3, so the next start has to
  // upgrade the tables and work out the marks from the accounts. The temporary database closes
  // before that start.
  Database(folder.Path() / "backend.sqlite").RunScript(kBackToVersion3.c_str());
  Restart();
  std::set<std::string> met;
  for (int i = 0; i < 20; ++i) met.insert(Opponent(500, {ann.id})["UserId"]);
  EXPECT_THAT(met, UnorderedElementsAre(bob.id));
  met.clear();
  for (int i = 0; i < 20; ++i) met.insert(Opponent(1000, {ann.id})["UserId"]);
  // Without an account, she is one among the rivals near her.
  EXPECT_THAT(met, Contains(Not("carol")));

  router.reset();
  {
    Database database(folder.Path() / "backend.sqlite");
    // Writes the account straight into the table, under the id that the match already bears. From
    // then on she goes before the rivals near her, as bob did.
    database.Write([&] { SaveAccount(database, {.id = "carol", .passwordHash = "-"}); });
  }
  Restart();
  met.clear();
  for (int i = 0; i < 20; ++i) met.insert(Opponent(1000, {ann.id})["UserId"]);
  EXPECT_THAT(met, UnorderedElementsAre("carol"));
}

class Leaderboard : public BackendTest {
 protected:
  // Gives each row as "rank:user:value". The numbers are dumped as they stand in the JSON, so the
  // largest 64-bit score keeps all its digits and a score sent as text would show its quotes.
  std::vector<std::string> Rows(const std::string& action, const std::string& query = "") const {
    std::vector<std::string> rows;
    const Json page = client.Page(action, query);
    for (const Json& row : page.at("scores")) {
      rows.push_back(
          fmt::format("{}:{}:{}", row["rank"].dump(), row["userId"].get<std::string>(), row["value"].dump()));
    }
    return rows;
  }
};

TEST_F(Leaderboard, RanksAreDistinctAndTiesGoToWhoeverGotThereFirst) {
  // The order of arrival is not that of the names, so ties sorted by name would show.
  for (const char* user : {"z", "a", "m"}) client.Report(user, 10);
  client.Report("max", UINT64_MAX);
  // The same score again must not cost z its place, and a lower one without the override must not
  // replace a's 10.
  client.Report("z", 10);
  client.Report("a", 5, false);
  EXPECT_THAT(Rows("top"), ElementsAre("1:max:18446744073709551615", "2:z:10", "3:a:10", "4:m:10"));
  // With the override a lower score does replace the higher. It ties at 10 but got there last, so
  // it ranks fourth.
  client.Report("max", 10);
  EXPECT_THAT(Rows("center", "userId=m&maxRow=3"), ElementsAre("2:a:10", "3:m:10", "4:max:10"));
}

TEST_F(Leaderboard, PagesCoverTheBoard) {
  // User u1 gets 99 and u30 gets 70, so each user's number is also the rank.
  for (int i = 1; i <= 30; ++i) client.Report(fmt::format("u{}", i), 100 - i);
  const Json top = client.Page("top", "userId=u2");
  EXPECT_EQ(top["maxRange"], 30);
  EXPECT_EQ(top["playerScore"], top["scores"][1]);
  // Rows count from 0 and ranks from 1: row 28 is rank 29. Only two rows are left, so the page is
  // short.
  EXPECT_THAT(Rows("more", "fromRow=28"), ElementsAre("29:u29:71", "30:u30:70"));
  EXPECT_THAT(Rows("scores", "fromRow=3&maxRow=1"), ElementsAre("4:u4:96"));
  // At either end of the board the page shifts rather than shrinks: three rows for the first user
  // as for the last.
  EXPECT_THAT(Rows("center", "userId=u1&maxRow=3"), ElementsAre("1:u1:99", "2:u2:98", "3:u3:97"));
  EXPECT_THAT(Rows("center", "userId=u30&maxRow=3"), ElementsAre("28:u28:72", "29:u29:71", "30:u30:70"));
  EXPECT_THAT(Rows("center", "userId=nobody"), IsEmpty());
  // Scores 82, 81 and 80 are in the range, at ranks 18 to 20. The starting row counts within the
  // range and skips the first, but the ranks stay those of the whole board.
  EXPECT_THAT(Rows("range-scores", "minScore=80&maxScore=82&fromRow=1"), ElementsAre("19:u19:81", "20:u20:80"));
}

TEST_F(Leaderboard, WeeksAndMonthsRollOver) {
  client.Report("ann", 7);
  // A new month but the same week: span 1, the month, is empty, while span 2, the week, still has
  // the score.
  now += 24h;  // Sunday, 1 February.
  EXPECT_THAT(Rows("top", "timeSpan=1"), IsEmpty());
  EXPECT_THAT(Rows("top", "timeSpan=2"), ElementsAre("1:ann:7"));
  // Monday, when a new week begins too. With timeForm=1 the page is that of the period before,
  // which for both spans holds the score of Saturday.
  now += 24h;
  client.Report("bob", 3);
  for (const std::string span : {"timeSpan=1", "timeSpan=2"}) {
    EXPECT_THAT(Rows("top", span), ElementsAre("1:bob:3"));
    EXPECT_THAT(Rows("top", span + "&timeForm=1"), ElementsAre("1:ann:7"));
  }
  EXPECT_THAT(Rows("top"), ElementsAre("1:ann:7", "2:bob:3"));
}

TEST_F(Leaderboard, NamesAndIconsOutliveReports) {
  const auto described = [&] {
    const Json row = client.Page("top", "")["scores"][0];
    return row["userName"].get<std::string>() + " " + row["metadata"].get<std::string>();
  };
  // The ids come as JSON text here and as an array in the next call; both are accepted. The name
  // has a quote and SQL in it, and must come back as it was sent.
  client.Board("update-names",
               {{"ids", R"(["g:other","g:b"])"}, {"userId", "u"}, {"userName", "A'); DROP TABLE scores;"}});
  client.Board("update-metas", {{"ids", {"g:b"}}, {"userId", "u"}, {"metadata", "icon3"}});
  client.Report("u", 1);
  EXPECT_EQ(described(), "A'); DROP TABLE scores; icon3");

  // Only the name and the icon of this record are taken: its value of 0 must not replace the score
  // of 1, as the last check shows.
  client.Board(
      "update",
      {{"id", "g:b"}, {"userId", "u"}, {"data", R"({"userName":"B","value":0,"rank":-1,"metadata":"icon4"})"}});
  EXPECT_EQ(described(), "B icon4");
  // A request encrypted with another key is refused, and its score of 9 is not recorded.
  EXPECT_EQ(client.Board("report-v3", {{"id", "g:b"}, {"userId", "u"}, {"score", "9"}}, "another key").status, 403);
  EXPECT_THAT(Rows("top"), ElementsAre("1:u:1"));
}

using HostedServices = BackendTest;

TEST_F(HostedServices, TrackingIssuesAnIdOnlyToThoseWithoutOne) {
  // A userID of 0 stands for having none, so a new one is given; any other comes back unchanged.
  EXPECT_NE(client.Post("/tracking/openApp/?", "gameId=g&userID=0").Parsed()["userID"], "0");
  EXPECT_EQ(client.Post("/tracking/openApp/?", "gameId=g&userID=ann").Parsed()["userID"], "ann");
  EXPECT_EQ(client.Post("/tracking/level_up?", "level=2&gameId=g&userID=ann").status, 200);
}

// More than may wait at once, so that some senders wait for the writer.
TEST_F(HostedServices, GroupedEventsFromManyThreadsAreAllWrittenInTheOrderTheyCame) {
  constexpr int kSenders = 8;
  constexpr int kEach = 500;
  settings.groupTrackingEvents = true;
  Restart();
  std::vector<std::jthread> senders;
  for (int sender = 0; sender < kSenders; ++sender) {
    senders.emplace_back([&, sender] {
      for (int event = 0; event < kEach; ++event)
        ASSERT_EQ(client.Post("/tracking/adEvent", fmt::format("gameId=g&userID=s{}&n={}", sender, event)).status, 200);
    });
  }
  // Joins the senders, which still use the router, before it is closed. Closing it comes before
  // the count, so that events still waiting in a group are written.
  senders.clear();
  router.reset();

  Database database(folder.Path() / "backend.sqlite");
  std::map<std::string, std::vector<int>> sent;
  database.Read([&] {
    // The event's number is the last field of the form, so it is what follows the last '='.
    Rows rows = database.Query("SELECT user, form FROM tracked_events ORDER BY arrival");
    while (rows.Next()) sent[rows.Text(0)].push_back(std::stoi(rows.Text(1).substr(rows.Text(1).rfind('=') + 1)));
  });
  // The senders' events may mix with each other, but those of one sender must read 0 to 499 with
  // no gap, repeat or swap.
  std::vector<int> inOrder(kEach);
  std::iota(inOrder.begin(), inOrder.end(), 0);
  ASSERT_EQ(sent.size(), kSenders);
  for (const auto& [sender, numbers] : sent) EXPECT_EQ(numbers, inOrder) << sender;
}

// Which keeps a group of events from waiting behind a crowd of commits, past the 100 ms that a crash may lose.
TEST(WriteTurns, AWriteThatTakesTheNextTurnGoesBeforeThoseThatWaitForTheirs) {
  const TemporaryFolder folder;
  Database database(folder.Path() / "turns.sqlite");
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::mutex mutex;
  std::vector<std::string> order;
  const auto note = [&](const char* what) {
    const std::scoped_lock lock(mutex);
    order.emplace_back(what);
  };
  // Tells that the first write has begun. It then keeps its turn until released, so that the
  // others have to queue behind it.
  std::promise<void> holding;
  const auto waitFor = [&](int writes) {
    while (database.WaitingWrites() < writes) std::this_thread::yield();
  };
  std::vector<std::jthread> writers;
  writers.emplace_back([&] {
    database.Write([&] {
      holding.set_value();
      released.wait();
    });
  });
  holding.get_future().wait();
  for (int n = 0; n < 4; ++n) writers.emplace_back([&] { database.Write([&] { note("in turn"); }); });
  // All four must be waiting before the fifth is started; otherwise that one could go first merely
  // by coming first.
  waitFor(4);
  writers.emplace_back([&] { database.WriteNext([&] { note("next"); }); });
  waitFor(5);
  release.set_value();
  // Joins the writers, so the order can be read without the lock.
  writers.clear();
  EXPECT_THAT(order, ElementsAre("next", "in turn", "in turn", "in turn", "in turn"));
}

TEST_F(HostedServices, ConfigurationAndPromotionsComeFromTheDataFolder) {
  // Without any files, both answer with empty lists rather than an error.
  EXPECT_EQ(client.Get("/config").body, R"({"entries":{}})");
  EXPECT_EQ(client.Get("/igp/game-selections?").Parsed()["data"], Json::array());

  std::filesystem::create_directory(folder.Path() / "promotions");
  // The files appear while the router runs and count from the next request, with no restart. The
  // number 30 is served as text.
  std::ofstream(folder.Path() / "remote_config.yaml") << "gap: 30\n";
  std::ofstream(folder.Path() / "promotions/games.json") << R"([{"Id":"a"}])";
  std::ofstream(folder.Path() / "promotions/a.png") << "pixels";
  // Lies beside the promotions folder, not in it: the last request reaches for it through an
  // escaped slash and must get 404, though the file exists.
  std::ofstream(folder.Path() / "private.png") << "pixels";
  EXPECT_EQ(client.Get("/config").body, R"({"entries":{"gap":"30"}})");
  EXPECT_EQ(client.Get("/igp/game-selections?").Parsed()["data"][0]["Id"], "a");
  EXPECT_EQ(client.Get("/igp/pictures/a.png").body, "pixels");
  EXPECT_EQ(client.Get("/igp/pictures/..%2Fprivate.png").status, 404);
}

}  // namespace
}  // namespace backend::test
