#include "online/leaderboard/leaderboard_rest_api.h"

#include "content/config/global_config.h"
#include "online/http/rest_api.h"
#include "online/leaderboard/kept_score_reports.h"
#include "platform/settings.h"

namespace korvel::LeaderboardRestAPI {
namespace {

constexpr int kRequestFailed = -1;
constexpr int kForbidden = 403;

enum class OnFailure { Log, Ignore };

WorldLocal<std::string> url;
WorldLocal<bool> sendingKept;

// A key in the player's settings overrides the authored one.
const std::string& Key() {
  const std::string& set = platform::Settings::Ins().leaderboardKey;
  return set == backend::kDefaultLeaderboardKey ? GlobalConfig::Ins()->xxteakey : set;
}

WorldLocal<bool> keyRefused;

// The server answers a form that its own key does not decipher with 403.
Task<> PostEnciphered(std::string action, Pairs pairs) {
  try {
    co_await RestAPI::POST(GetRequestUrl(action), WebRequestBuilder::BuilFormWithEncryptByKey(Key(), pairs));
  } catch (const HttpError& error) {
    if (error.status == kForbidden) *keyRefused = true;
    throw;
  }
  *keyRefused = false;
}

PageTask Read(std::string action, Pairs pairs) {
  try {
    co_return co_await RestAPI::GET<LeaderboardDataInternal>(GetRequestUrl(action), std::move(pairs));
  } catch (const std::exception&) {
    co_return {.code = kRequestFailed};
  }
}

DataTree::Member IdPair(const LeaderboardIds& boards) {
  if (!boards.isList) return {"id", ToServerId(boards.ids.front())};
  DataTree ids = DataTree::MakeList();
  for (const std::string& id : boards.ids) ids.Push(ToServerId(id));
  return {"ids", std::move(ids)};
}

Task<> Write(std::string action, Pairs pairs, OnFailure onFailure) {
  try {
    co_await PostEnciphered(std::move(action), std::move(pairs));
  } catch (const std::exception& error) {
    if (onFailure == OnFailure::Log) LogError("{}", error.what());
  }
}

Task<> SendReport(ScoreReport report, std::int64_t serial) {
  try {
    co_await PostEnciphered("report-v3", {{"id", ToServerId(report.boardId)},
                                          {"score", report.score},
                                          {"userId", report.userId},
                                          {"metadata", report.metadata},
                                          {"override", report.isOverride}});
  } catch (const HttpError& error) {
    // A failed report is logged as an error, as any is; kept for want of a connection, it is sent again quietly.
    if (!error.unanswered || KeptScoreReports::Ins().Keep(report, serial)) LogError("{}", error.what());
    co_return;
  } catch (const std::exception& error) {
    co_return LogError("{}", error.what());
  }
  if (KeptScoreReports::Ins().Delivered(report, serial)) SendKeptReports();
}

Pairs PagePairs(std::string userId, std::string_view leaderboardId, LeaderboardTimespan timeSpan,
                LeaderboardTimeForm timeForm, const Pairs& rows) {
  Pairs pairs{{"id", ToServerId(leaderboardId)},
              {"userId", std::move(userId)},
              {"timeSpan", ToTree(timeSpan)},
              {"timeForm", ToTree(timeForm)}};
  pairs.insert(pairs.end(), rows.begin(), rows.end());
  return pairs;
}

}  // namespace

PageTask LoadTopScores(std::string userId, std::string leaderboardId, LeaderboardTimespan timeSpan,
                       LeaderboardTimeForm timeForm, int maxRow) {
  return Read("top", PagePairs(std::move(userId), leaderboardId, timeSpan, timeForm, {{"maxRow", maxRow}}));
}

PageTask LoadCenterScores(std::string userId, std::string leaderboardId, LeaderboardTimespan timeSpan,
                          LeaderboardTimeForm timeForm, int maxRow) {
  return Read("center", PagePairs(std::move(userId), leaderboardId, timeSpan, timeForm, {{"maxRow", maxRow}}));
}

PageTask LoadMoreScore(std::string userId, const ScorePageToken& nextPageToken, LeaderboardTimeForm timeForm,
                       int maxRow) {
  return Read("more", PagePairs(std::move(userId), nextPageToken.LeaderboardId, nextPageToken.Timespan, timeForm,
                                {{"fromRow", nextPageToken.MarkedRow}, {"maxRow", maxRow}}));
}

PageTask LoadScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int fromRow, int maxRow) {
  return Read(
      "scores",
      {{"id", ToServerId(leaderboardId)}, {"timeSpan", ToTree(timeSpan)}, {"fromRow", fromRow}, {"maxRow", maxRow}});
}

PageTask LoadScoresByRange(std::string leaderboardId, std::uint64_t minScore, std::uint64_t maxScore, int fromRow,
                           int maxRow) {
  return Read("range-scores", {{"id", ToServerId(leaderboardId)},
                               {"minScore", minScore},
                               {"maxScore", maxScore},
                               {"fromRow", fromRow},
                               {"maxRow", maxRow}});
}

Task<> ReportScoreAsync(std::string userId, const LeaderboardIds& boards, std::uint64_t score, std::string metadata,
                        bool isOverride) {
  if (!boards.isList) {
    return SendReport({std::move(userId), boards.ids.front(), score, std::move(metadata), isOverride},
                      KeptScoreReports::NextSerial());
  }
  return Write("reports-v3",
               {IdPair(boards),
                {"score", score},
                {"userId", std::move(userId)},
                {"metadata", std::move(metadata)},
                {"override", isOverride}},
               OnFailure::Ignore);
}

Task<> SendKeptReports() {
  if (std::exchange(*sendingKept, true)) co_return;
  for (const KeptScoreReports::Entry& entry : std::vector(KeptScoreReports::Ins().Entries()))
    co_await SendReport(entry.report, entry.serial);
  *sendingKept = false;
}

Task<> UpdateDataAsync(std::string userId, const LeaderboardIds& boards, std::string userName, std::string metadata) {
  const LeaderboardScore row(userId, std::move(userName), 0, std::move(metadata));
  return Write(boards.isList ? "update-datas" : "update",
               {IdPair(boards), {"userId", std::move(userId)}, {"data", RestAPI::Serialize(row)}}, OnFailure::Ignore);
}

Task<> UpdateMetadataAsync(std::string userId, const LeaderboardIds& boards, std::string metadata) {
  return Write(boards.isList ? "update-metas" : "update-meta",
               {IdPair(boards), {"userId", std::move(userId)}, {"metadata", std::move(metadata)}}, OnFailure::Ignore);
}

Task<> UpdateNameAsync(std::string userId, const LeaderboardIds& boards, std::string userName) {
  return Write(boards.isList ? "update-names" : "update-name",
               {IdPair(boards), {"userId", std::move(userId)}, {"userName", std::move(userName)}}, OnFailure::Log);
}

Task<std::optional<GameIdResult>> RegisterGameID(std::string gameId, std::string applicationId) {
  try {
    co_return co_await RestAPI::POST<GameIdResult>(
        GetRequestUrl("register"),
        WebRequestBuilder::BuilFormWithEncryptByKey(Key(), {{"gameId", gameId}, {"appId", applicationId}}));
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    co_return std::nullopt;
  }
}

bool KeyRefused() { return *keyRefused; }

std::string GetRequestUrl(std::string_view action) {
  if (url->empty()) UpdateURL();
  return *url + std::string(action);
}

void UpdateURL() { *url = GlobalConfig::LeaderboardURL() + "/leaderboard/"; }

std::string ToServerId(std::string_view leaderboardId) {
  return fmt::format("{}:{}", GlobalConfig::Ins()->gameId, leaderboardId);
}

}  // namespace korvel::LeaderboardRestAPI
