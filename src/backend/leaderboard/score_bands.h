#pragma once

#include <cstdint>
#include <optional>

namespace backend {

class Database;

// How many scores a ranking holds in each band of stored values. A band at a shift holds the values that agree on
// every bit from there up, and sixteen bands make one band of the next shift. Counting the scores above a value, or
// finding the value at a row, visits one band and its fifteen siblings at each of the sixteen shifts, so it costs the
// same on a board of any size. To be called inside a transaction.
class ScoreBands {
 public:
  // Of a row: its value, and how many rows of the same value come before it.
  struct Position {
    std::int64_t value = 0;
    std::int64_t tiesBefore = 0;
  };

  explicit ScoreBands(Database& database) : database(database) {}

  void Add(std::int64_t ranking, std::int64_t value);
  void Remove(std::int64_t ranking, std::int64_t value);
  std::int64_t CountAbove(std::int64_t ranking, std::int64_t value);
  // Rows count from 0, highest value first. Nothing past the last row.
  std::optional<Position> Find(std::int64_t ranking, std::int64_t row);

 private:
  Database& database;
};

}  // namespace backend
