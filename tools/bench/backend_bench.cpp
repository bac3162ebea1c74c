// What a request costs as the number of players grows.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>

#include "backend/base/database.h"
#include "backend/cipher.h"
#include "backend/rivals/seeding.h"
#include "backend/router.h"
#include "engine/data/assets.h"
#include "engine/data/data_tree.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

constexpr int kEloRange = 4000;

fs::path RivalsFile() { return engine::Assets::Root() / "backend/rivals.yaml"; }

struct TemporaryFolder {
  ~TemporaryFolder() { fs::remove_all(path); }

  fs::path path = fs::temp_directory_path() / ("brontel-bench-" + SecureRandomId(12));
};

// Each player has a profile, a full recorded match and a score. The first is the last on the board.
class Population {
 public:
  static Population& Of(std::int64_t players) {
    static std::map<std::int64_t, Population> made;
    return made.try_emplace(players, players).first->second;
  }

  explicit Population(std::int64_t players) {
    const Roster authored = ReadRoster(RivalsFile());
    Roster roster{.leaderboard = "g:b"};
    for (std::int64_t i = 0; i < players; ++i) {
      roster.rivals.push_back(authored.rivals[i % authored.rivals.size()]);
      roster.rivals.back().elo = i == 0 ? 0 : 1 + static_cast<int>(i * 7919 % kEloRange);
    }
    Database database(folder.path / "backend.sqlite");
    database.Write([&] { SeedRivals(database, roster, Calendar(TimeZone()), Timestamp()); });
    const HttpResponse session =
        router.Handle({"POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", {}, "{}"});
    bearer = "Bearer " + engine::ParseJson(session.body).At("idToken").AsText();
  }

  void Ask(benchmark::State& state, const std::string& target, const std::string& body = "") {
    const HttpResponse response =
        router.Handle({body.empty() ? "GET" : "POST", target, {{"Authorization", bearer}}, body});
    if (response.body.find("rival-") == std::string::npos) state.SkipWithError(response.body.c_str());
  }

 private:
  TemporaryFolder folder;
  Router router{{.dataFolder = folder.path}};
  std::string bearer;
};

void BackendOpponentSearch(benchmark::State& state) {
  Population& population = Population::Of(state.range());
  int elo = 0;
  for (auto _ : state) {
    elo = (elo + 997) % kEloRange;
    population.Ask(
        state, "/brontel/us-central1/zarovuvod-findopponent",
        fmt::format(R"({{"data":{{"elo":{},"delta":1.0,"winStreak":2,"excepts":["rival-001","rival-002"]}}}})", elo));
  }
}

void BackendTopPage(benchmark::State& state) {
  Population& population = Population::Of(state.range());
  for (auto _ : state)
    population.Ask(state, "/leaderboard/top?id=g:b&userId=rival-001&timeSpan=3&timeForm=0&maxRow=25");
}

void BackendCentrePageOfLastPlayer(benchmark::State& state) {
  Population& population = Population::Of(state.range());
  for (auto _ : state)
    population.Ask(state, "/leaderboard/center?id=g:b&userId=rival-001&timeSpan=3&timeForm=0&maxRow=21");
}

void BackendRecentProfiles(benchmark::State& state) {
  Population& population = Population::Of(state.range());
  for (auto _ : state) {
    population.Ask(state, "/v1/projects/brontel/databases/(default)/documents:runQuery",
                   R"({"structuredQuery":{"from":[{"collectionId":"User-Profiles"}],)"
                   R"("orderBy":[{"field":{"fieldPath":"LastEloUpdate"}}],"limit":10}})");
  }
}

void BackendFirstStart(benchmark::State& state) {
  for (auto _ : state) {
    const TemporaryFolder folder;
    const Router router({.dataFolder = folder.path, .rivalsFile = RivalsFile()});
  }
}

void AtBothSizes(benchmark::internal::Benchmark* run) { run->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond); }

BENCHMARK(BackendOpponentSearch)->Apply(AtBothSizes);
BENCHMARK(BackendTopPage)->Apply(AtBothSizes);
BENCHMARK(BackendCentrePageOfLastPlayer)->Apply(AtBothSizes);
BENCHMARK(BackendRecentProfiles)->Apply(AtBothSizes);
BENCHMARK(BackendFirstStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace backend
