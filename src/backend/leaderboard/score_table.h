#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/base/calendar.h"
#include "backend/leaderboard/score_bands.h"

namespace backend {

class Database;

// As they travel.
enum class TimeSpan { Month = 1, Week = 2, AllTime = 3 };
enum class TimeForm { Current = 0, Last = 1 };

struct ScoreRow {
  std::string userId;
  std::string userName;
  std::uint64_t value = 0;
  std::int64_t rank = 0;
  std::string metadata;
};

// One leaderboard in one period. One that nobody has reported to is empty.
struct Ranking {
  std::string board;
  std::int64_t id = 0;
  std::int64_t size = 0;
};

// Leaderboards as stored. Ranks count from 1 and rows from 0; of equal scores, the one reached first ranks higher.
// To be called inside a transaction.
class ScoreTable {
 public:
  ScoreTable(Database& database, Calendar calendar) : database(database), calendar(calendar), bands(database) {}

  // Feeds the month, the week and all time. A lower score counts only if it overrides.
  void Report(std::string_view board, std::string_view user, std::uint64_t value, bool overrides, Timestamp now);
  // An empty text keeps what is stored: the game reports every score with empty metadata.
  void Describe(std::string_view board, std::string_view user, std::string_view name, std::string_view metadata);
  // Takes the user off every board, in every period, with their name and icon.
  void Remove(std::string_view user);

  Ranking Find(std::string_view board, TimeSpan span, TimeForm form, Timestamp now);
  std::vector<ScoreRow> Page(const Ranking& ranking, std::int64_t fromRow, int count);
  // The user's row amid its neighbours, or nothing if the user has none.
  std::vector<ScoreRow> Around(const Ranking& ranking, std::string_view user, int count);
  std::int64_t CountAbove(const Ranking& ranking, std::uint64_t value);

 private:
  int PeriodOf(TimeSpan span, Timestamp now) const;
  std::int64_t OpenRanking(std::string_view board, TimeSpan span, Timestamp now);

  Database& database;
  Calendar calendar;
  ScoreBands bands;
};

}  // namespace backend
