/*
 * Keeps counters of a ranking's values at sixteen levels of coarseness. Add and Remove change one
 * counter at each shift, and must be called in step with the rows they count. CountAbove sums
 * whole bands beside the value's own in a single query, while Find descends from the coarsest
 * bands to a single value.
 */
#include "backend/leaderboard/score_bands.h"

#include <string>
#include <string_view>

#include "backend/base/database.h"

namespace backend {
namespace {

// The SQL below spells these numbers out as 4, 60 and 15, so they must change together.
constexpr int kBitsPerShift = 4;
constexpr int kTopShift = 60;
constexpr std::int64_t kLastSibling = (1 << kBitsPerShift) - 1;
// The bands of the top shift, which no band holds.
constexpr std::int64_t kLowestTopBand = INT64_MIN >> kTopShift;
// Right shifts keep the sign, so the top bands run from -8 to 7.
constexpr std::int64_t kHighestTopBand = INT64_MAX >> kTopShift;

constexpr std::string_view kShifts =
    "WITH RECURSIVE shifts(shift) AS (VALUES (0) UNION ALL SELECT shift + 4 FROM shifts WHERE shift < 60) ";

}  // namespace

// The value 300 is counted in band 300 at shift 0, 18 at shift 4, 1 at shift 8 and 0 from there
// up.
void ScoreBands::Add(std::int64_t ranking, std::int64_t value) {
  for (int shift = 0; shift <= kTopShift; shift += kBitsPerShift) {
    database.Run("INSERT INTO score_bands VALUES (?, ?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1", ranking,
                 shift, value >> shift);
  }
}

void ScoreBands::Remove(std::int64_t ranking, std::int64_t value) {
  for (int shift = 0; shift <= kTopShift; shift += kBitsPerShift) {
    const std::int64_t band = value >> shift;
    // A counter at 1 is deleted rather than lowered, so no empty bands pile up. If nothing was
    // deleted, the band holds more and is decremented.
    if (database.Integer(
            "DELETE FROM score_bands WHERE ranking = ? AND shift = ? AND band = ? AND count = 1 RETURNING 1", ranking,
            shift, band))
      continue;
    database.Run("UPDATE score_bands SET count = count - 1 WHERE ranking = ? AND shift = ? AND band = ?", ranking,
                 shift, band);
  }
}

// At each shift, the siblings above the value's own band.
std::int64_t ScoreBands::CountAbove(std::int64_t ranking, std::int64_t value) {
  // For 300, shift 0 adds the bands 301 to 303 and shift 4 the bands 19 to 31, which hold 304 to
  // 511. The top shift needs its own limit, because -8 | 15 is -1 and would leave out the bands 0
  // to 7.
  static const std::string sql =
      std::string(kShifts) +
      "SELECT coalesce(sum(count), 0) FROM shifts, score_bands AS bands WHERE "
      "bands.ranking = ?1 AND bands.shift = shifts.shift AND bands.band > (?2 >> shifts.shift) "
      "AND bands.band <= iif(shifts.shift = 60, ?3, (?2 >> shifts.shift) | 15)";
  return database.Integer(sql, ranking, value, kHighestTopBand).value();
}

std::optional<ScoreBands::Position> ScoreBands::Find(std::int64_t ranking, std::int64_t row) {
  std::int64_t lowest = kLowestTopBand;
  std::int64_t highest = kHighestTopBand;
  for (int shift = kTopShift; shift >= 0; shift -= kBitsPerShift) {
    std::optional<std::int64_t> within;
    Rows bands = database.Query(
        "SELECT band, count FROM score_bands WHERE ranking = ? AND shift = ? AND band BETWEEN ? AND ? "
        "ORDER BY band DESC",
        ranking, shift, lowest, highest);
    // Bands that end before the row are skipped and their counts taken off: with counts 2 and 5,
    // row 3 becomes row 1 of the second band.
    while (!within && bands.Next()) {
      if (row < bands.Integer(1)) {
        within = bands.Integer(0);
      } else {
        row -= bands.Integer(1);
      }
    }
    if (!within) return std::nullopt;
    // At shift 0 a band is a single value, so what is left of the row is the number of ties before
    // it.
    if (shift == 0) return Position{*within, row};
    // The sixteen bands inside the chosen one: 18 leads to 288 to 303.
    lowest = *within << kBitsPerShift;
    highest = lowest | kLastSibling;
  }
  return std::nullopt;
}

}  // namespace backend
