#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>

#include "backend/base/json.h"

namespace backend {

class Database;

// Picks one of the few recorded matches that lie nearest to a player's Elo. Its cost does not grow with their number.
class OpponentSearch {
 public:
  OpponentSearch(Database& database, std::uint64_t seed) : database(database), random(seed) {}

  // The record in plain JSON with its "id", or none if every record is an excepted user's.
  std::optional<Json> Find(const Json& request);

 private:
  // Searches read at once, on several threads.
  std::uint64_t Draw();

  Database& database;
  std::mutex drawing;
  std::mt19937_64 random;
};

}  // namespace backend
