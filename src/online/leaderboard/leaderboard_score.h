#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/serialize_helper.h"

namespace korvel {

// Sent by number.
enum class LeaderboardTimespan { Monthly = 1, Weekly = 2, AllTime = 3 };
ENUM_NAMES(LeaderboardTimespan, Monthly, Weekly, AllTime)

enum class LeaderboardTimeForm { Current = 0, Last = 1 };
ENUM_NAMES(LeaderboardTimeForm, Current, Last)

// One row of a leaderboard.
class LeaderboardScore {
 public:
  LeaderboardScore() = default;
  LeaderboardScore(std::string userId, std::string userName, std::uint64_t value, std::string metadata)
      : userId(std::move(userId)), userName(std::move(userName)), value(value), metadata(std::move(metadata)) {}

  const std::string& UserId() const { return userId; }
  const std::string& UserName() const { return userName; }
  std::uint64_t Value() const { return value; }
  int Rank() const { return rank; }
  const std::string& Metadata() const { return metadata; }

  void UpdateRank(int newRank) { rank = newRank; }
  void UpdateUserName(std::string name) { userName = std::move(name); }
  void UpdateMetadata(std::string text) {
    metadata = std::move(text);
    metaObject.reset();
  }

  // The metadata as a record, parsed once. Null if it is empty or not JSON: another player's device wrote it.
  template <class T>
  std::shared_ptr<T> GetMetaObject() const {
    if (const auto* kept = std::any_cast<std::shared_ptr<T>>(&metaObject)) return *kept;
    try {
      return metaObject.emplace<std::shared_ptr<T>>(std::make_shared<T>(SerializeHelper::Deserialize<T>(metadata)));
    } catch (const DataError&) {
      return nullptr;
    }
  }

  std::string ToString() const { return fmt::format("{}:{}:{}", rank, userId, value); }

 private:
  std::string userId;
  std::string userName;
  std::uint64_t value = 0;
  int rank = -1;
  std::string metadata;
  mutable std::any metaObject;

  FIELDS(LeaderboardScore, (), userId, userName, value, rank, metadata)
};

// Rows and lists are shared with the page cache, which patches the former and extends the latter.
using ScorePtr = std::shared_ptr<LeaderboardScore>;
using ScoreList = std::vector<ScorePtr>;
using ScoreListPtr = std::shared_ptr<ScoreList>;

}  // namespace korvel
