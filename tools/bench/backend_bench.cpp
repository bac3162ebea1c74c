// What a request costs as the number of players grows. At the larger sizes the counter "x1000" gives the time of a
// request over its time with 1,000 players, measured earlier in the same run. The players are copies of the seeded
// rivals, but for a few with an account; the opponent search is measured again where each copy is a player's.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "backend/base/database.h"
#include "backend/base/json.h"
#include "backend/base/schema.h"
#include "backend/cipher.h"
#include "backend/documents/document_table.h"
#include "backend/documents/path.h"
#include "backend/rivals/seeding.h"
#include "backend/router.h"
#include "engine/data/assets.h"
#include "engine/data/data_tree.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kSmallest = 1'000;
constexpr int kEloRange = 4000;
const std::string kDocuments = "/v1/projects/brontel/databases/(default)/documents";
constexpr const char* kBoard = "g:b";

fs::path RivalsFile() { return engine::Assets::Root() / "backend/rivals.yaml"; }

struct TemporaryFolder {
  ~TemporaryFolder() { fs::remove_all(path); }

  fs::path path = fs::temp_directory_path() / ("brontel-bench-" + SecureRandomId(12));
};

// A document's fields as stored, with holes where each player's own values go.
class FieldsTemplate {
 public:
  // Each hole is a field and the kind of its value, as in {"Elo": {"integerValue": "12"}}.
  FieldsTemplate(Json fields, const std::vector<std::pair<std::string, std::string>>& holes) {
    for (size_t hole = 0; hole < holes.size(); ++hole) fields[holes[hole].first][holes[hole].second] = Marker(hole);
    const std::string text = ToText(fields);
    std::vector<std::pair<size_t, size_t>> found;  // Where, which.
    for (size_t hole = 0; hole < holes.size(); ++hole) found.emplace_back(text.find(Marker(hole)), hole);
    std::ranges::sort(found);
    size_t from = 0;
    for (const auto& [at, hole] : found) {
      pieces.push_back(text.substr(from, at - from));
      order.push_back(hole);
      from = at + Marker(hole).size();
    }
    pieces.push_back(text.substr(from));
  }

  // The values are JSON texts without their quotes, in the order of the holes.
  std::string Fill(const std::vector<std::string>& values) const {
    std::string text = pieces.front();
    for (size_t piece = 1; piece < pieces.size(); ++piece) text.append(values[order[piece - 1]]).append(pieces[piece]);
    return text;
  }

 private:
  static std::string Marker(size_t hole) { return fmt::format("<hole {}>", hole); }

  std::vector<std::string> pieces;
  std::vector<size_t> order;
};

// Whose the copies of the authored rivals are. Either way the authored ones stay seeded rivals without an account.
enum class Owners {
  // Seeded rivals as well, but for a few players with an account.
  Rivals,
  // Each a player's with an account.
  Players,
};

constexpr std::int64_t kFewPlayers = 5;

struct Player {
  std::string id;
  int elo = 0;
  Timestamp lastMatch;
};

// Each player has a profile, a full recorded match and a score. The first is the last on the board.
class Population {
 public:
  static Population& Of(std::int64_t players, Owners owners = Owners::Rivals) {
    static std::map<std::pair<std::int64_t, Owners>, Population> made;
    return made.try_emplace({players, owners}, players, owners).first->second;
  }

  Population(std::int64_t players, Owners owners) : players(players), owners(owners) {
    fs::create_directories(folder.path);
    {
      Database database(folder.path / "backend.sqlite");
      // Nothing is lost if a crash cuts the seeding short, and a log would hold the whole database.
      database.RunScript("PRAGMA journal_mode = DELETE; PRAGMA synchronous = OFF; PRAGMA cache_size = -1000000");
      EnsureSchema(database, [&] { Seed(database); });
    }
    router.emplace(Settings{.dataFolder = folder.path});
    const HttpResponse session =
        router->Handle({"POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", {}, "{}"});
    const engine::DataTree account = engine::ParseJson(session.body);
    bearer = "Bearer " + account.At("idToken").AsText();
    user = account.At("localId").AsText();
  }

  void Ask(benchmark::State& state, const std::string& target, const std::string& body = "",
           std::string_view expected = "rival-") {
    const HttpResponse response = Send(target, body);
    if (response.status != 200 || response.body.find(expected) == std::string::npos)
      state.SkipWithError(response.body.c_str());
  }

  // From any thread.
  HttpResponse Send(const std::string& target, const std::string& body = "") {
    return router->Handle({body.empty() ? "GET" : "POST", target, {{"Authorization", bearer}}, body});
  }

  Player PlayerNumber(std::int64_t number) const {
    return {number < authored ? fmt::format("rival-{:03}", number + 1) : fmt::format("rival-{:07}", number + 1),
            number == 0 ? 0 : 1 + static_cast<int>(number * 7919 % kEloRange),
            started - std::chrono::hours(1 + number * 37 % 101)};
  }

  std::int64_t players;
  Owners owners;
  std::string user;

 private:
  // The authored rivals are seeded as a new database seeds them, and the rest are copies of them.
  void Seed(Database& database) {
    const Roster roster = ReadRoster(RivalsFile());
    authored = std::min<std::int64_t>(players, std::ssize(roster.rivals));
    Roster seeded{.leaderboard = kBoard};
    for (std::int64_t number = 0; number < authored; ++number) {
      seeded.rivals.push_back(roster.rivals[number]);
      seeded.rivals.back().elo = PlayerNumber(number).elo;
    }
    SeedRivals(database, seeded, Calendar(TimeZone()), started);
    const std::int64_t ranking =
        database.Integer("SELECT id FROM rankings WHERE board = ? AND span = 3", std::string_view(kBoard)).value();
    std::vector<FieldsTemplate> profiles, matches;
    for (std::int64_t number = 0; number < authored; ++number) {
      const std::string id = PlayerNumber(number).id;
      profiles.emplace_back(Stored(database, "SELECT fields FROM documents WHERE collection = ? AND id = ?",
                                   std::string(kProfilesCollection), id),
                            Holes{{"Id", "stringValue"}, {"Elo", "integerValue"}, {"LastEloUpdate", "timestampValue"}});
      matches.emplace_back(Stored(database, "SELECT fields FROM documents WHERE match_user = ?", id),
                           Holes{{"UserId", "stringValue"}, {"Elo", "integerValue"}});
    }
    for (std::int64_t number = authored; number < players; ++number) {
      const Player player = PlayerNumber(number);
      if (owners == Owners::Players || number < authored + kFewPlayers)
        database.Run("INSERT INTO accounts VALUES (?, NULL, '', 0, '', '', 0)", player.id);
      const Rival& rival = roster.rivals[number % authored];
      Insert(
          database, std::string(kProfilesCollection), player, std::nullopt,
          profiles[number % authored].Fill({player.id, std::to_string(player.elo), FormatTimestamp(player.lastMatch)}));
      // As a score table stores them: with the top bit flipped, unsigned scores keep their order as signed ones.
      database.Run("INSERT INTO scores (ranking, user, value) VALUES (?, ?, ?)", ranking, player.id,
                   static_cast<std::int64_t>(static_cast<std::uint64_t>(player.elo) ^ (std::uint64_t{1} << 63)));
      database.Run("INSERT INTO board_players VALUES (?, ?, ?, ?)", std::string_view(kBoard), player.id, rival.name,
                   fmt::format(R"({{"IconId":{}}})", rival.icon));
    }
    // In the order of the index of paths, which is then built from one end to the other.
    std::vector<std::pair<std::string, std::int64_t>> byPath;
    for (std::int64_t number = authored; number < players; ++number)
      byPath.emplace_back(fmt::format("{}/{}/list", kMatchesCollection, PlayerNumber(number).elo), number);
    std::ranges::sort(byPath);
    for (const auto& [collection, number] : byPath) {
      const Player player = PlayerNumber(number);
      Insert(database, collection, player, player.elo,
             matches[number % authored].Fill({player.id, std::to_string(player.elo)}));
    }
    database.Run("UPDATE rankings SET size = (SELECT count(*) FROM scores WHERE ranking = id)");
    CountScoreBandsAnew(database);
  }

  using Holes = std::vector<std::pair<std::string, std::string>>;

  template <class... Parameters>
  static Json Stored(Database& database, std::string_view sql, const Parameters&... parameters) {
    Rows rows = database.Query(sql, parameters...);
    rows.Next();
    return Json::parse(rows.Text(0));
  }

  void Insert(Database& database, const std::string& collection, const Player& player,
              std::optional<std::int64_t> bucket, const std::string& fields) const {
    database.Run(
        "INSERT INTO documents (collection, id, created, updated, elo, last_elo_update, match_bucket, match_user, "
        "fields, checksum, of_player) "
        "VALUES (?1, ?2, ?3, ?3, ?4, ?5, ?6, ?7, ?8, ?9, iif(?6 IS NULL, NULL, ?7 IN (SELECT id FROM accounts)))",
        collection, player.id, started, std::int64_t{player.elo},
        bucket ? std::nullopt : std::optional(player.lastMatch), bucket,
        bucket ? std::optional(player.id) : std::nullopt, fields, Checksum(fields));
  }

  TemporaryFolder folder;
  Timestamp started = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
  std::int64_t authored = 0;
  std::optional<Router> router;
  std::string bearer;
};

// Runs one request an iteration, and compares its time with that at the smallest size. Each benchmark's request is a
// lambda of its own type, so each has its own `smallest`.
template <class Request>
void Measure(benchmark::State& state, Request request, Owners owners = Owners::Rivals) {
  static std::optional<double> smallest;
  Population& population = Population::Of(state.range(), owners);
  const Clock::time_point start = Clock::now();
  std::int64_t done = 0;
  for (auto _ : state) request(population, done++);
  const double each = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(done);
  if (population.players == kSmallest) {
    smallest = each;
  } else if (smallest) {
    state.counters["x1000"] = each / *smallest;
  }
}

template <Owners owners>
void SearchOpponents(benchmark::State& state) {
  Measure(
      state,
      [&](Population& population, std::int64_t done) {
        population.Ask(
            state, "/brontel/us-central1/zarovuvod-findopponent",
            fmt::format(R"({{"data":{{"elo":{},"delta":1.0,"winStreak":2,"excepts":["rival-001","rival-002"]}}}})",
                        done * 997 % kEloRange));
      },
      owners);
}

void BackendOpponentSearch(benchmark::State& state) { SearchOpponents<Owners::Rivals>(state); }

void BackendOpponentSearchAmongPlayers(benchmark::State& state) { SearchOpponents<Owners::Players>(state); }

void BackendTopPage(benchmark::State& state) {
  Measure(state, [&](Population& population, std::int64_t) {
    population.Ask(state, "/leaderboard/top?id=g:b&userId=rival-001&timeSpan=3&timeForm=0&maxRow=25");
  });
}

void BackendCentrePageOfLastPlayer(benchmark::State& state) {
  Measure(state, [&](Population& population, std::int64_t) {
    population.Ask(state, "/leaderboard/center?id=g:b&userId=rival-001&timeSpan=3&timeForm=0&maxRow=21");
  });
}

void BackendRecentProfiles(benchmark::State& state) {
  Measure(state, [&](Population& population, std::int64_t) {
    population.Ask(state, kDocuments + ":runQuery",
                   R"({"structuredQuery":{"from":[{"collectionId":"User-Profiles"}],)"
                   R"("orderBy":[{"field":{"fieldPath":"LastEloUpdate"}}],"limit":10}})");
  });
}

// The player's own profile, after a match: both of its indexed fields change.
void BackendDocumentWrite(benchmark::State& state) {
  Measure(state, [&](Population& population, std::int64_t done) {
    const std::string name =
        fmt::format("projects/brontel/databases/(default)/documents/User-Profiles/{}", population.user);
    population.Ask(state, kDocuments + ":commit",
                   fmt::format(R"({{"writes":[{{"update":{{"name":"{}","fields":{{"Elo":{{"integerValue":"{}"}},)"
                               R"("LastEloUpdate":{{"timestampValue":"{}"}}}}}},)"
                               R"("updateMask":{{"fieldPaths":["Elo","LastEloUpdate"]}}}}]}})",
                               name, done % kEloRange, FormatTimestamp(Timestamp(std::chrono::seconds(done)))),
                   "commitTime");
  });
}

// Profiles all over the table, as the players who read them are.
void BackendDocumentRead(benchmark::State& state) {
  Measure(state, [&](Population& population, std::int64_t done) {
    const Player player = population.PlayerNumber(done * 7919 % population.players);
    population.Ask(state, fmt::format("{}/User-Profiles/{}", kDocuments, player.id));
  });
}

// One profile read while other clients repeat the largest query that is allowed, all of 20,000 profiles.
void BackendProfileReadBesideLargestQueries(benchmark::State& state) {
  Population& population = Population::Of(20'000);
  const std::string largest = R"({"structuredQuery":{"from":[{"collectionId":"User-Profiles"}],)"
                              R"("orderBy":[{"field":{"fieldPath":"Elo"},"direction":"DESCENDING"}],"limit":100000}})";
  std::atomic<bool> done = false;
  std::atomic<std::int64_t> answered = 0;
  std::vector<std::thread> crowd;
  for (int i = 0; i < state.range(); ++i) {
    crowd.emplace_back([&] {
      while (!done) {
        if (population.Send(kDocuments + ":runQuery", largest).status == 200) ++answered;
      }
    });
  }
  Clock::duration slowest{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    population.Ask(state, kDocuments + "/User-Profiles/rival-001");
    slowest = std::max(slowest, Clock::now() - start);
  }
  done = true;
  for (std::thread& client : crowd) client.join();
  state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
  state.counters["large_queries"] = static_cast<double>(answered);
}

void BackendFirstStart(benchmark::State& state) {
  for (auto _ : state) {
    const TemporaryFolder folder;
    const Router router({.dataFolder = folder.path, .rivalsFile = RivalsFile()});
  }
}

// Small writes from that many threads at once, each on the disk before it returns. The writes that wait while one
// runs share its commit, so many threads write more in all than one.
void BackendWritesAtOnce(benchmark::State& state) {
  struct Written {
    static fs::path FileIn(const fs::path& folder) {
      fs::create_directories(folder);
      return folder / "writes.sqlite";
    }
    Written() {
      database.Write([&] { database.RunScript("CREATE TABLE rows (n INTEGER)"); });
    }
    TemporaryFolder folder;
    Database database{FileIn(folder.path)};
  };
  static Written written;
  for (auto _ : state) {
    written.database.Write(
        [&] { written.database.Run("INSERT INTO rows VALUES (?)", std::int64_t{state.thread_index()}); });
  }
  state.SetItemsProcessed(state.iterations());
}

void AtEverySize(benchmark::internal::Benchmark* run) {
  run->Arg(kSmallest)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BackendOpponentSearch)->Apply(AtEverySize);
BENCHMARK(BackendOpponentSearchAmongPlayers)->Apply(AtEverySize);
BENCHMARK(BackendTopPage)->Apply(AtEverySize);
BENCHMARK(BackendCentrePageOfLastPlayer)->Apply(AtEverySize);
BENCHMARK(BackendRecentProfiles)->Apply(AtEverySize);
BENCHMARK(BackendDocumentWrite)->Apply(AtEverySize);
BENCHMARK(BackendDocumentRead)->Apply(AtEverySize);
BENCHMARK(BackendProfileReadBesideLargestQueries)->Arg(0)->Arg(8)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BackendFirstStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BackendWritesAtOnce)->Threads(1)->Threads(16)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace backend
