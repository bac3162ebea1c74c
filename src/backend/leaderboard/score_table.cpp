/*
 * Stores each user's score per board and period, and reads pages of rows with their ranks. A score
 * lives in three places that Report and Remove must change together: its row in scores, the size
 * of its ranking and the counters in the bands. Page and Around rely on these agreeing, since they
 * find a row by the bands and then read on from the scores. Names and metadata are kept per board
 * and user, apart from the periods.
 */
#include "backend/leaderboard/score_table.h"

#include <algorithm>

#include "backend/base/database.h"

namespace backend {
namespace {

// SQLite's integers are signed. With the top bit flipped, unsigned scores keep their order.
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// 0 becomes the lowest signed integer and the highest unsigned value becomes INT64_MAX. Values
// must pass through here before they are compared in SQL or given to the bands.
std::int64_t Stored(std::uint64_t value) { return static_cast<std::int64_t>(value ^ kTopBit); }

std::uint64_t Unstored(std::int64_t stored) { return static_cast<std::uint64_t>(stored) ^ kTopBit; }

}  // namespace

// Each span has its own ranking and is judged alone, so a score may enter this week's ranking and
// still fall short of the all-time best.
void ScoreTable::Report(std::string_view board, std::string_view user, std::uint64_t value, bool overrides,
                        Timestamp now) {
  for (const TimeSpan span : {TimeSpan::Month, TimeSpan::Week, TimeSpan::AllTime}) {
    const std::int64_t ranking = OpenRanking(board, span, now);
    const auto old = database.Integer("SELECT value FROM scores WHERE ranking = ? AND user = ?", ranking, user);
    // With 100 stored, 120 replaces it, and 90 does so only when it overrides. An equal score is
    // skipped even then, so the user keeps their place among the ties.
    if (old && (*old == Stored(value) || (*old > Stored(value) && !overrides))) continue;
    // The old row goes and the new one gets a new arrival, which orders it among equal scores. The
    // old value was read beforehand because the bands need it below.
    database.Run("REPLACE INTO scores VALUES (NULL, ?, ?, ?)", ranking, user, Stored(value));
    if (old) {
      bands.Remove(ranking, *old);
    } else {
      database.Run("UPDATE rankings SET size = size + 1 WHERE id = ?", ranking);
    }
    bands.Add(ranking, Stored(value));
  }
}

// Empty arguments leave an existing name or metadata unchanged, so neither can be cleared this
// way.
void ScoreTable::Describe(std::string_view board, std::string_view user, std::string_view name,
                          std::string_view metadata) {
  database.Run(
      "INSERT INTO board_players VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET "
      "name = iif(?3 = '', name, ?3), metadata = iif(?4 = '', metadata, ?4)",
      board, user, name, metadata);
}

void ScoreTable::Remove(std::string_view user) {
  // By ranking, so that each goes by the index of (ranking, user).
  std::vector<std::int64_t> rankings;
  // The ids are collected first, so this query is finished before the loop below changes the
  // rankings.
  for (Rows rows = database.Query("SELECT id FROM rankings"); rows.Next();) rankings.push_back(rows.Integer(0));
  for (const std::int64_t ranking : rankings) {
    // The deleted value is returned because the bands can only be lowered for a known value. No
    // value means that the user had no score in this ranking.
    const auto value =
        database.Integer("DELETE FROM scores WHERE ranking = ? AND user = ? RETURNING value", ranking, user);
    if (!value) continue;
    bands.Remove(ranking, *value);
    database.Run("UPDATE rankings SET size = size - 1 WHERE id = ?", ranking);
  }
  database.Run("DELETE FROM board_players WHERE user = ?", user);
}

Ranking ScoreTable::Find(std::string_view board, TimeSpan span, TimeForm form, Timestamp now) {
  // The all-time ranking has the one period 0 and so no previous one; asking for its last period
  // gives the current one.
  const bool previous = form == TimeForm::Last && span != TimeSpan::AllTime;
  Rows rows = database.Query("SELECT id, size FROM rankings WHERE board = ? AND span = ? AND period = ?", board,
                             static_cast<int>(span), PeriodOf(span, now) - (previous ? 1 : 0));
  // An unknown ranking is not created here. It comes back with the id 0, which OpenRanking tests
  // for, and its pages are empty.
  return rows.Next() ? Ranking{std::string(board), rows.Integer(0), rows.Integer(1)} : Ranking{std::string(board)};
}

// The first row of the page is found in the bands; the rest are read from the index, after the ties before it.
std::vector<ScoreRow> ScoreTable::Page(const Ranking& ranking, std::int64_t fromRow, int count) {
  // With scores 90, 80, 80, 80 and 70, row 2 gives the value 80 with one tie before it. The query
  // then starts at 80 and skips one row, so a count of 2 reads the third and fourth rows.
  const std::optional<ScoreBands::Position> first = bands.Find(ranking.id, fromRow);
  if (!first || count <= 0) return {};
  // The inner query picks the arrivals before names are joined. The order is stated again outside,
  // as a join does not promise to keep it, and the left join keeps users without a description.
  Rows rows = database.Query(
      "SELECT scores.user, name, scores.value, metadata FROM "
      "(SELECT arrival FROM scores WHERE ranking = ? AND value <= ? ORDER BY value DESC, arrival LIMIT ? OFFSET ?) "
      "JOIN scores USING (arrival) LEFT JOIN board_players ON board = ? AND board_players.user = scores.user "
      "ORDER BY scores.value DESC, arrival",
      ranking.id, first->value, count, first->tiesBefore, ranking.board);
  // Rows count from 0 and ranks from 1, so the row is raised before it is used as the rank.
  std::vector<ScoreRow> page;
  while (rows.Next()) page.push_back({rows.Text(0), rows.Text(1), Unstored(rows.Integer(2)), ++fromRow, rows.Text(3)});
  return page;
}

std::vector<ScoreRow> ScoreTable::Around(const Ranking& ranking, std::string_view user, int count) {
  Rows own = database.Query("SELECT value, arrival FROM scores WHERE ranking = ? AND user = ?", ranking.id, user);
  if (!own.Next()) return {};
  const std::int64_t value = own.Integer(0);
  // Equal scores that arrived earlier stand before the user, in the same order that Page reads.
  const std::int64_t ties = database
                                .Integer("SELECT count(*) FROM scores WHERE ranking = ? AND value = ? AND arrival < ?",
                                         ranking.id, value, own.Integer(1))
                                .value();
  const std::int64_t row = bands.CountAbove(ranking.id, value) + ties;
  // The page is moved to stay within the ranking: of 100 rows and a count of 10, row 50 starts it
  // at 45 and row 98 at 90. A ranking shorter than the page starts at 0.
  return Page(ranking, std::max<std::int64_t>(0, std::min(row - count / 2, ranking.size - count)), count);
}

// Scores equal to the value are not counted.
std::int64_t ScoreTable::CountAbove(const Ranking& ranking, std::uint64_t value) {
  return bands.CountAbove(ranking.id, Stored(value));
}

int ScoreTable::PeriodOf(TimeSpan span, Timestamp now) const {
  if (span == TimeSpan::AllTime) return 0;
  return span == TimeSpan::Month ? calendar.MonthNumber(now) : calendar.WeekNumber(now);
}

// The first report of a period also drops the periods that can no longer be asked for.
std::int64_t ScoreTable::OpenRanking(std::string_view board, TimeSpan span, Timestamp now) {
  if (const Ranking ranking = Find(board, span, TimeForm::Current, now); ranking.id != 0) return ranking.id;
  const int period = PeriodOf(span, now);
  // The period just before the current one stays, since Find can still be asked for it. For the
  // all-time span this matches nothing, as its period is 0.
  database.Run("DELETE FROM rankings WHERE board = ? AND span = ? AND period < ?", board, static_cast<int>(span),
               period - 1);
  return database
      .Integer("INSERT INTO rankings (board, span, period) VALUES (?, ?, ?) RETURNING id", board,
               static_cast<int>(span), period)
      .value();
}

}  // namespace backend
