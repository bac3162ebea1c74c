#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace korvel {

// What a write goes to: one leaderboard id, or a list of them. The two travel as different actions.
struct LeaderboardIds {
  LeaderboardIds(std::string id) : ids{std::move(id)} {}
  LeaderboardIds(const char* id) : ids{id} {}
  LeaderboardIds(std::vector<std::string> list) : ids(std::move(list)), isList(true) {}
  LeaderboardIds(std::initializer_list<std::string> list) : ids(list), isList(true) {}

  std::vector<std::string> ids;
  bool isList = false;
};

}  // namespace korvel
