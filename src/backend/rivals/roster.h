#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace backend {

// Troops and card types go by the numbers that recorded matches hold.
struct RivalTroop {
  int id = 0;
  int level = 1;
};

struct RivalPick {
  int round = 0;
  int cardType = 0;
  int troopId = 0;
  int troopLevel = 1;
};

struct Rival {
  std::string name;
  int icon = 0;
  int elo = 0;
  int deckPower = 0;
  std::vector<RivalTroop> deck;
  std::vector<RivalPick> picks;
};

// The players that a new database starts with.
struct Roster {
  std::string leaderboard;
  std::vector<Rival> rivals;
};

// assets/backend/rivals.yaml explains the format. Throws "file:line: what is wrong".
Roster ReadRoster(const std::filesystem::path& path);

}  // namespace backend
