#include "backend/functions/opponent_search.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "backend/base/database.h"
#include "backend/base/refusal.h"
#include "backend/documents/typed_value.h"

namespace backend {
namespace {

// A player who has won more than they lost meets slightly stronger records, and the other way round.
constexpr double kEloPerNetWin = 3;
constexpr double kMaxEloShift = 30;

constexpr int kCandidatesPerSide = 3;
// How much farther than the nearest record another may lie and still be picked.
constexpr std::int64_t kEloSlack = 60;

struct Candidate {
  std::int64_t arrival;
  std::int64_t distance;
};

std::int64_t TargetElo(const Json& request) {
  const Json* delta = FindMember(request, "delta");
  if (!delta || !delta->is_number()) throw Refusal("\"delta\" must be a number");
  const double shift = IntMember(request, "winStreak") * kEloPerNetWin * delta->get<double>();
  return IntMember(request, "elo") + static_cast<std::int64_t>(std::clamp(shift, -kMaxEloShift, kMaxEloShift));
}

std::string ExceptedUsers(const Json& request) {
  Json users = Json::array();
  for (const Json& user : ArrayMember(request, "excepts")) users.push_back(AsText(user, "excepts"));
  return ToText(users);
}

// Beside a bound of the walk: farther than any two Elos lie apart.
constexpr std::int64_t kUnbounded = std::int64_t{1} << 40;

// Downwards the walk meets the newest records of an Elo first.
constexpr std::string_view kDownwards =
    "SELECT arrival, ?1 - match_bucket FROM documents WHERE match_bucket <= ?1 AND match_bucket >= ?1 - ?4 "
    "AND match_user NOT IN (SELECT value FROM json_each(?2))";
constexpr std::string_view kUpwards =
    "SELECT arrival, match_bucket - ?1 FROM documents WHERE match_bucket > ?1 AND match_bucket <= ?1 + ?4 "
    "AND match_user NOT IN (SELECT value FROM json_each(?2))";
// Of a player with an account, rather than of a seeded rival, found in the index of those alone.
constexpr std::string_view kPlayers = " AND of_player = 1";
constexpr std::string_view kDownwardsOrder = " ORDER BY match_bucket DESC, arrival DESC LIMIT ?3";
constexpr std::string_view kUpwardsOrder = " ORDER BY match_bucket, arrival LIMIT ?3";

const std::string kEveryone[] = {fmt::format("{}{}", kDownwards, kDownwardsOrder),
                                 fmt::format("{}{}", kUpwards, kUpwardsOrder)};
const std::string kPlayersOnly[] = {fmt::format("{}{}{}", kDownwards, kPlayers, kDownwardsOrder),
                                    fmt::format("{}{}{}", kUpwards, kPlayers, kUpwardsOrder)};

// Walks the index away from the target in both directions, no farther than `reach`.
std::vector<Candidate> Nearest(Database& database, std::int64_t target, const std::string& excepted, std::int64_t reach,
                               const std::string (&sides)[2]) {
  std::vector<Candidate> candidates;
  for (const std::string& sql : sides) {
    Rows rows = database.Query(sql, target, excepted, kCandidatesPerSide, reach);
    while (rows.Next()) candidates.push_back({rows.Integer(0), rows.Integer(1)});
  }
  return candidates;
}

Json ReadRecord(Database& database, std::int64_t arrival) {
  Rows rows = database.Query("SELECT fields, id, match_bucket FROM documents WHERE arrival = ?", arrival);
  rows.Next();
  Json record = PlainFields(Json::parse(rows.Text(0)));
  record["id"] = rows.Text(1);
  record["Elo"] = rows.Integer(2);  // The game builds the record's path from it.
  return record;
}

}  // namespace

std::uint64_t OpponentSearch::Draw() {
  const std::scoped_lock lock(drawing);
  return random();
}

std::optional<Json> OpponentSearch::Find(const Json& request) {
  const std::int64_t target = TargetElo(request);
  const std::string excepted = ExceptedUsers(request);
  return database.Read([&]() -> std::optional<Json> {
    std::vector<Candidate> candidates = Nearest(database, target, excepted, kUnbounded, kEveryone);
    if (candidates.empty()) return std::nullopt;
    const std::int64_t reach = std::ranges::min(candidates, {}, &Candidate::distance).distance + kEloSlack;
    std::erase_if(candidates, [&](const Candidate& candidate) { return candidate.distance > reach; });
    // Where players share a server, they meet each other's matches before the rivals that it was seeded with.
    const std::vector<Candidate> players = Nearest(database, target, excepted, reach, kPlayersOnly);
    const std::vector<Candidate>& pool = players.empty() ? candidates : players;
    return ReadRecord(database, pool[Draw() % pool.size()].arrival);
  });
}

}  // namespace backend
