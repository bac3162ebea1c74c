#pragma once

#include "backend/http.h"
#include "backend/leaderboard/score_table.h"

namespace backend {

struct Call;
class Parameters;

// Pages are read by GET, by anyone. Writes are POSTs enciphered with the shared key, which is all that guards them.
class LeaderboardService {
 public:
  LeaderboardService(Database& database, const Settings& settings);

  // The call's path is the action.
  HttpResponse Handle(const Call& call);

 private:
  HttpResponse ReadPage(const Call& call);
  HttpResponse ReadRange(const Call& call);
  HttpResponse Write(const Call& call);
  void Apply(const Call& call, const Parameters& fields, std::string_view board);

  Database& database;
  ScoreTable scores;
  std::string key;
};

}  // namespace backend
