#pragma once

#include "online/leaderboard/leaderboard_data.h"

// Reads and reports to leaderboards as the current user. A page is requested once and then served from memory, until
// a score report drops it. No task here fails because a request did.
//
// A first-page load hands out the cached list itself, which later pages extend: copy it to keep it as it is. The
// "More" loads give only the new rows; one that fails ends the paging.
namespace korvel::Leaderboard {

inline constexpr int kMaxRow = 25;

// These two give null when no page could be loaded. Every other list is empty then.
Task<ScoreListPtr> LoadTopScores(std::string leaderboardId, LeaderboardTimespan timeSpan);
Task<ScoreListPtr> LoadLastTopScores(std::string leaderboardId, LeaderboardTimespan timeSpan);
// The top entry, which may hold no page.
Task<std::shared_ptr<LeaderboardData>> GetLeaderboardAsync(std::string leaderboardId, LeaderboardTimespan timeSpan);
Task<ScoreListPtr> LoadMoreScores(std::string leaderboardId, LeaderboardTimespan timeSpan);
Task<ScoreListPtr> LoadMoreLastScores(std::string leaderboardId, LeaderboardTimespan timeSpan);
bool HasAllScores(std::string_view leaderboardId, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm);

// The rows around the user; 21 at most.
Task<ScoreListPtr> LoadCenterScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int maxRow);
Task<ScoreListPtr> LoadLastCenterScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int maxRow);

Task<ScoreListPtr> LoadScoresByRange(std::string leaderboardId, std::uint64_t minScore, std::uint64_t maxScore);
Task<ScoreListPtr> LoadMoreScoresByRange(std::string leaderboardId, std::uint64_t minScore, std::uint64_t maxScore);
bool HasAllScoresByRange(std::string_view leaderboardId, std::uint64_t minScore, std::uint64_t maxScore);

// Past the cache.
Task<ScoreListPtr> LoadScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int fromIndex, int limit);

// The user's row, or null.
Task<ScorePtr> LoadMyScore(std::string leaderboardId, LeaderboardTimespan timeSpan);
Task<ScorePtr> LoadMyLastScore(std::string leaderboardId, LeaderboardTimespan timeSpan);
// These three look at the centre page of whichever size was loaded first.
bool HaveMyScore(std::string_view leaderboardId, LeaderboardTimespan timeSpan);
bool HaveMyLastScore(std::string_view leaderboardId, LeaderboardTimespan timeSpan);
// The rank at that page's last load, even after a report has dropped it; -1 if there is none.
int GetLastRank(std::string_view leaderboardId, LeaderboardTimespan timeSpan);

void SubmitScore(std::string leaderboardId, std::uint64_t score, bool isOverride);
Task<> SubmitScoreAsync(const LeaderboardIds& boards, std::uint64_t score, std::string metadata, bool isOverride);
void RemoveAllCached(std::string_view leaderboardId);

// These also change the user's row in the cached pages of the running period. Empty metadata does nothing.
Task<> UpdateName(const LeaderboardIds& boards);
Task<> UpdateMetaData(const LeaderboardIds& boards, std::string metadata);
// Name and metadata in one request.
Task<> UpdateUserData(const LeaderboardIds& boards, std::string metadata);

template <Described T>
std::string MetadataText(const T* record) {
  if (!record) throw NullReferenceError("Metadata object must be not null");
  return SerializeHelper::Serialize(*record);
}

template <Described T>
Task<> UpdateMetaData(const LeaderboardIds& boards, const T* record) {
  return UpdateMetaData(boards, MetadataText(record));
}

template <Described T>
Task<> UpdateUserData(const LeaderboardIds& boards, const T* record) {
  return UpdateUserData(boards, MetadataText(record));
}

}  // namespace korvel::Leaderboard
