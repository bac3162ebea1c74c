#pragma once

#include <optional>

#include "online/leaderboard/leaderboard_ids.h"
#include "online/leaderboard/leaderboard_score.h"

namespace korvel {

// The reply to every read. A request that failed gives code -1 and no list.
struct LeaderboardDataInternal {
  int code = 0;
  ScoreListPtr scores;
  ScorePtr playerScore;
  // How many rows the board holds.
  int maxRange = -1;

  FIELDS(LeaderboardDataInternal, (), code, scores, playerScore, maxRange)
};

struct GameIdResult {
  int code = 0;
  std::string appId;

  FIELDS(GameIdResult, (), code, appId)
};

enum class PageDirection { Forward = 1, Backward = 2 };

struct ScorePageToken {
  std::string LeaderboardId;
  LeaderboardTimespan Timespan = LeaderboardTimespan::AllTime;
  PageDirection Direction = PageDirection::Forward;
  // The index of the next row to ask for.
  int MarkedRow = 0;
};

// The leaderboard service's wire format. Callers pass plain leaderboard ids. No task here ever fails.
namespace LeaderboardRestAPI {

using PageTask = Task<LeaderboardDataInternal>;

PageTask LoadTopScores(std::string userId, std::string leaderboardId, LeaderboardTimespan timeSpan,
                       LeaderboardTimeForm timeForm, int maxRow);
PageTask LoadCenterScores(std::string userId, std::string leaderboardId, LeaderboardTimespan timeSpan,
                          LeaderboardTimeForm timeForm, int maxRow);
PageTask LoadMoreScore(std::string userId, const ScorePageToken& nextPageToken, LeaderboardTimeForm timeForm,
                       int maxRow);
PageTask LoadScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int fromRow, int maxRow);
PageTask LoadScoresByRange(std::string leaderboardId, std::uint64_t minScore, std::uint64_t maxScore, int fromRow,
                           int maxRow);

// A report to one board that finds no connection is kept, and sent again.
Task<> ReportScoreAsync(std::string userId, const LeaderboardIds& boards, std::uint64_t score, std::string metadata,
                        bool isOverride);
// Those that are kept, one after another; at most one such run at a time.
Task<> SendKeptReports();
Task<> UpdateDataAsync(std::string userId, const LeaderboardIds& boards, std::string userName, std::string metadata);
Task<> UpdateMetadataAsync(std::string userId, const LeaderboardIds& boards, std::string metadata);
Task<> UpdateNameAsync(std::string userId, const LeaderboardIds& boards, std::string userName);
Task<std::optional<GameIdResult>> RegisterGameID(std::string gameId, std::string applicationId);

// Whether the server refused the last enciphered request as enciphered with a key that is not its own: then no score
// of this player reaches its boards.
bool KeyRefused();

// The address is taken from the selected profile at the first request, and again only by UpdateURL.
std::string GetRequestUrl(std::string_view action);
void UpdateURL();
std::string ToServerId(std::string_view leaderboardId);

}  // namespace LeaderboardRestAPI
}  // namespace korvel
