#include "online/leaderboard/leaderboard.h"

#include "playerdata/profile/user_data.h"

namespace korvel::Leaderboard {
namespace {

using enum LeaderboardTimeForm;
using Entry = std::shared_ptr<LeaderboardData>;
using Cache = std::map<std::string, Entry>;
using Page = LeaderboardDataInternal;

constexpr int kMaxCenterRows = 21;
constexpr int kMyScoreRows = 5;
constexpr int kTopPageKey = 0;
constexpr int kUnknownRange = -1;
constexpr std::string_view kWaitingLine = "_ prevent stuck, dont remove";

struct Caches {
  Cache& Top(LeaderboardTimeForm timeForm) { return timeForm == Current ? topLeaderboards : lastTopLeaderboards; }
  Cache& Center(LeaderboardTimeForm timeForm) {
    return timeForm == Current ? centerLeaderboards : lastCenterLeaderboards;
  }

  Cache topLeaderboards;
  Cache lastTopLeaderboards;
  Cache centerLeaderboards;
  Cache lastCenterLeaderboards;
  Cache byRangeLeaderboards;
  // The centre page sizes that have loaded, in the order of their first success.
  std::vector<int> maxCenterRowCacheds;
};

WorldLocal<Caches> caches;

std::string ToId(std::string_view leaderboardId, LeaderboardTimespan timeSpan, int pageSize) {
  return fmt::format("{}:{}:{}", leaderboardId, EnumName(timeSpan), pageSize);
}

std::string ToId(std::string_view leaderboardId, std::uint64_t minScore, std::uint64_t maxScore) {
  return fmt::format("{}:{}:{}", leaderboardId, minScore, maxScore);
}

Entry Find(const Cache& cache, const std::string& key) {
  const auto found = cache.find(key);
  return found == cache.end() ? nullptr : found->second;
}

Entry FindOrAdd(Cache& cache, const std::string& key) {
  Entry& entry = cache[key];
  if (!entry) entry = std::make_shared<LeaderboardData>();
  return entry;
}

ScoreListPtr NoRows() { return std::make_shared<ScoreList>(); }

bool HasPage(const Entry& entry) { return entry && entry->Exist(); }

ScoreListPtr RowsOf(const Entry& entry) { return HasPage(entry) ? entry->Scores() : NoRows(); }

ScorePtr PlayerRowOf(const Entry& entry) { return HasPage(entry) ? entry->PlayerScore() : nullptr; }

int RowCount(const Page& page) { return static_cast<int>(page.scores->size()); }

bool IsComplete(const Page& page) { return RowCount(page) >= page.maxRange; }

bool IsCompleteRange(const Page& page) { return page.maxRange > 0 && IsComplete(page); }

ScorePtr FindOwnRow(const ScoreList& rows) {
  const auto found = std::ranges::find(rows, UserData::UserId(), &LeaderboardScore::UserId);
  return found == rows.end() ? nullptr : *found;
}

// Null for a failure. A page always has a list, and no gaps in it.
std::shared_ptr<Page> Accept(Page reply) {
  if (reply.code != 0) return nullptr;
  if (!reply.scores) reply.scores = NoRows();
  std::erase(*reply.scores, nullptr);
  return std::make_shared<Page>(std::move(reply));
}

// Whether the caller must request the entry's first page. If not, it is there or on its way.
bool NeedsRequest(const Entry& entry, std::string_view waitingLine) {
  if (entry->Requesting()) LogInfo("{}", waitingLine);
  return !entry->Exist() && !entry->Requesting();
}

Task<> StoreFirstPage(Entry entry, LeaderboardRestAPI::PageTask reply, ScorePageToken next) {
  entry->data = Accept(co_await reply);
  if (!entry->data) co_return;
  if (entry->PlayerScore()) entry->data->playerScore = FindOwnRow(*entry->Scores());
  entry->prevPageToken = {next.LeaderboardId, next.Timespan, PageDirection::Backward, next.MarkedRow};
  entry->nextPageToken = std::move(next);
}

Task<> StoreFirstRangePage(Entry entry, LeaderboardRestAPI::PageTask reply, ScorePageToken next) {
  co_await StoreFirstPage(entry, reply, std::move(next));
  if (entry->Exist())
    entry->data->maxRange = RowCount(*entry->data) == kMaxRow ? kUnknownRange : RowCount(*entry->data);
}

Task<> StoreCenterPage(Entry entry, LeaderboardRestAPI::PageTask reply, int pageSize) {
  const std::shared_ptr<Page> page = Accept(co_await reply);
  if (!page || page->scores->empty()) co_return;
  page->playerScore = FindOwnRow(*page->scores);
  if (page->playerScore) entry->lastRank = page->playerScore->Rank();
  entry->data = page;
  std::vector<int>& sizes = caches->maxCenterRowCacheds;
  if (std::ranges::count(sizes, pageSize) == 0) sizes.push_back(pageSize);
}

Task<Entry> LoadTop(std::string leaderboardId, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm) {
  const Entry entry = FindOrAdd(caches->Top(timeForm), ToId(leaderboardId, timeSpan, kTopPageKey));
  if (NeedsRequest(entry, kWaitingLine)) {
    entry->request = StoreFirstPage(
        entry, LeaderboardRestAPI::LoadTopScores(UserData::UserId(), leaderboardId, timeSpan, timeForm, kMaxRow),
        {leaderboardId, timeSpan, PageDirection::Forward, kMaxRow});
  }
  co_await Task<>(entry->request);
  co_return entry;
}

Task<Entry> LoadCenter(std::string leaderboardId, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm,
                       int maxRow) {
  const int pageSize = std::min(maxRow, kMaxCenterRows);
  const Entry entry = FindOrAdd(caches->Center(timeForm), ToId(leaderboardId, timeSpan, pageSize));
  if (NeedsRequest(entry, kWaitingLine)) {
    entry->request = StoreCenterPage(
        entry, LeaderboardRestAPI::LoadCenterScores(UserData::UserId(), leaderboardId, timeSpan, timeForm, pageSize),
        pageSize);
  }
  co_await Task<>(entry->request);
  co_return entry;
}

// Gives the reply whose rows were appended, or null.
Task<std::shared_ptr<Page>> AppendNextPage(Entry entry, LeaderboardRestAPI::PageTask reply) {
  const std::shared_ptr<Page> page = entry->data;
  const std::shared_ptr<Page> next = Accept(co_await reply);
  // A score report has dropped the page meanwhile, and these rows would not follow on from a new one.
  if (entry->data != page) co_return nullptr;
  if (!next) {
    page->maxRange = RowCount(*page);
    co_return nullptr;
  }
  page->scores->insert(page->scores->end(), next->scores->begin(), next->scores->end());
  entry->nextPageToken.MarkedRow += kMaxRow;
  if (next->playerScore && !page->playerScore) page->playerScore = FindOwnRow(*page->scores);
  co_return next;
}

Task<ScoreListPtr> LoadMoreTop(std::string leaderboardId, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm) {
  const Entry entry = Find(caches->Top(timeForm), ToId(leaderboardId, timeSpan, kTopPageKey));
  if (!HasPage(entry) || IsComplete(*entry->data)) co_return NoRows();
  const auto next = co_await AppendNextPage(
      entry, LeaderboardRestAPI::LoadMoreScore(UserData::UserId(), entry->nextPageToken, timeForm, kMaxRow));
  if (!next) co_return NoRows();
  entry->data->maxRange = next->maxRange;
  co_return next->scores;
}

Entry FirstCenterEntry(std::string_view leaderboardId, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm) {
  const std::vector<int>& sizes = caches->maxCenterRowCacheds;
  return sizes.empty() ? nullptr : Find(caches->Center(timeForm), ToId(leaderboardId, timeSpan, sizes.front()));
}

void ClearLearderboard(const Cache& cache, std::string_view leaderboardId, LeaderboardTimespan timeSpan, int pageSize) {
  if (const Entry entry = Find(cache, ToId(leaderboardId, timeSpan, pageSize))) entry->data.reset();
}

ScoreList OwnRowsOfRunningPeriod() {
  ScoreList rows;
  for (const Cache* cache : {&caches->topLeaderboards, &caches->centerLeaderboards}) {
    for (const auto& [key, entry] : *cache) {
      if (ScorePtr row = PlayerRowOf(entry)) rows.push_back(std::move(row));
    }
  }
  return rows;
}

void UpdateMetadataLocally(const std::string& metadata) {
  for (const ScorePtr& row : OwnRowsOfRunningPeriod()) row->UpdateMetadata(metadata);
}

void UpdateNameLocally() {
  for (const ScorePtr& row : OwnRowsOfRunningPeriod()) row->UpdateUserName(UserData::UserName());
}

}  // namespace

Task<ScoreListPtr> LoadTopScores(std::string leaderboardId, LeaderboardTimespan timeSpan) {
  const Entry entry = co_await LoadTop(std::move(leaderboardId), timeSpan, Current);
  co_return entry->Exist() ? entry->Scores() : nullptr;
}

Task<ScoreListPtr> LoadLastTopScores(std::string leaderboardId, LeaderboardTimespan timeSpan) {
  const Entry entry = co_await LoadTop(std::move(leaderboardId), timeSpan, Last);
  co_return entry->Exist() ? entry->Scores() : nullptr;
}

Task<Entry> GetLeaderboardAsync(std::string leaderboardId, LeaderboardTimespan timeSpan) {
  return LoadTop(std::move(leaderboardId), timeSpan, Current);
}

Task<ScoreListPtr> LoadMoreScores(std::string leaderboardId, LeaderboardTimespan timeSpan) {
  return LoadMoreTop(std::move(leaderboardId), timeSpan, Current);
}

Task<ScoreListPtr> LoadMoreLastScores(std::string leaderboardId, LeaderboardTimespan timeSpan) {
  return LoadMoreTop(std::move(leaderboardId), timeSpan, Last);
}

bool HasAllScores(std::string_view leaderboardId, LeaderboardTimespan timeSpan, LeaderboardTimeForm timeForm) {
  const Entry entry = Find(caches->Top(timeForm), ToId(leaderboardId, timeSpan, kTopPageKey));
  return HasPage(entry) && IsComplete(*entry->data);
}

Task<ScoreListPtr> LoadCenterScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int maxRow) {
  co_return RowsOf(co_await LoadCenter(std::move(leaderboardId), timeSpan, Current, maxRow));
}

Task<ScoreListPtr> LoadLastCenterScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int maxRow) {
  co_return RowsOf(co_await LoadCenter(std::move(leaderboardId), timeSpan, Last, maxRow));
}

Task<ScoreListPtr> LoadScoresByRange(std::string leaderboardId, std::uint64_t minScore, std::uint64_t maxScore) {
  const Entry entry = FindOrAdd(caches->byRangeLeaderboards, ToId(leaderboardId, minScore, maxScore));
  if (NeedsRequest(entry, "Leaderboard LoadScoresByRange waiting thread")) {
    entry->request =
        StoreFirstRangePage(entry, LeaderboardRestAPI::LoadScoresByRange(leaderboardId, minScore, maxScore, 0, kMaxRow),
                            {leaderboardId, LeaderboardTimespan::AllTime, PageDirection::Forward, kMaxRow});
  }
  co_await Task<>(entry->request);
  co_return RowsOf(entry);
}

Task<ScoreListPtr> LoadMoreScoresByRange(std::string leaderboardId, std::uint64_t minScore, std::uint64_t maxScore) {
  const Entry entry = Find(caches->byRangeLeaderboards, ToId(leaderboardId, minScore, maxScore));
  if (!HasPage(entry) || IsCompleteRange(*entry->data)) co_return NoRows();
  const auto next =
      co_await AppendNextPage(entry, LeaderboardRestAPI::LoadScoresByRange(leaderboardId, minScore, maxScore,
                                                                           entry->nextPageToken.MarkedRow, kMaxRow));
  if (!next) co_return NoRows();
  entry->data->maxRange = RowCount(*next) == kMaxRow ? kUnknownRange : RowCount(*entry->data);
  co_return next->scores;
}

bool HasAllScoresByRange(std::string_view leaderboardId, std::uint64_t minScore, std::uint64_t maxScore) {
  const Entry entry = Find(caches->byRangeLeaderboards, ToId(leaderboardId, minScore, maxScore));
  return HasPage(entry) && IsCompleteRange(*entry->data);
}

Task<ScoreListPtr> LoadScores(std::string leaderboardId, LeaderboardTimespan timeSpan, int fromIndex, int limit) {
  const std::shared_ptr<Page> page =
      Accept(co_await LeaderboardRestAPI::LoadScores(std::move(leaderboardId), timeSpan, fromIndex, limit));
  co_return page ? page->scores : NoRows();
}

Task<ScorePtr> LoadMyScore(std::string leaderboardId, LeaderboardTimespan timeSpan) {
  co_return PlayerRowOf(co_await LoadCenter(std::move(leaderboardId), timeSpan, Current, kMyScoreRows));
}

Task<ScorePtr> LoadMyLastScore(std::string leaderboardId, LeaderboardTimespan timeSpan) {
  co_return PlayerRowOf(co_await LoadCenter(std::move(leaderboardId), timeSpan, Last, kMyScoreRows));
}

bool HaveMyScore(std::string_view leaderboardId, LeaderboardTimespan timeSpan) {
  return PlayerRowOf(FirstCenterEntry(leaderboardId, timeSpan, Current)) != nullptr;
}

bool HaveMyLastScore(std::string_view leaderboardId, LeaderboardTimespan timeSpan) {
  return PlayerRowOf(FirstCenterEntry(leaderboardId, timeSpan, Last)) != nullptr;
}

int GetLastRank(std::string_view leaderboardId, LeaderboardTimespan timeSpan) {
  const Entry entry = FirstCenterEntry(leaderboardId, timeSpan, Current);
  return entry ? entry->lastRank : -1;
}

void SubmitScore(std::string leaderboardId, std::uint64_t score, bool isOverride) {
  SubmitScoreAsync(std::move(leaderboardId), score, "", isOverride);
}

Task<> SubmitScoreAsync(const LeaderboardIds& boards, std::uint64_t score, std::string metadata, bool isOverride) {
  for (const std::string& id : boards.ids) RemoveAllCached(id);
  if (!metadata.empty()) UpdateMetadataLocally(metadata);
  return LeaderboardRestAPI::ReportScoreAsync(UserData::UserId(), boards, score, std::move(metadata), isOverride);
}

void RemoveAllCached(std::string_view leaderboardId) {
  for (const LeaderboardTimeForm timeForm : {Current, Last}) {
    for (const LeaderboardTimespan timeSpan : EnumValues<LeaderboardTimespan>()) {
      ClearLearderboard(caches->Top(timeForm), leaderboardId, timeSpan, kTopPageKey);
      for (const int size : caches->maxCenterRowCacheds)
        ClearLearderboard(caches->Center(timeForm), leaderboardId, timeSpan, size);
    }
  }
  // The pages go first, so that a next-page load under way can tell.
  for (const auto& [key, entry] : caches->byRangeLeaderboards) entry->data.reset();
  caches->byRangeLeaderboards.clear();
}

Task<> UpdateName(const LeaderboardIds& boards) {
  UpdateNameLocally();
  return LeaderboardRestAPI::UpdateNameAsync(UserData::UserId(), boards, UserData::UserName());
}

Task<> UpdateMetaData(const LeaderboardIds& boards, std::string metadata) {
  if (metadata.empty()) return CompletedTask();
  UpdateMetadataLocally(metadata);
  return LeaderboardRestAPI::UpdateMetadataAsync(UserData::UserId(), boards, std::move(metadata));
}

Task<> UpdateUserData(const LeaderboardIds& boards, std::string metadata) {
  if (metadata.empty()) return CompletedTask();
  UpdateMetadataLocally(metadata);
  UpdateNameLocally();
  return LeaderboardRestAPI::UpdateDataAsync(UserData::UserId(), boards, UserData::UserName(), std::move(metadata));
}

}  // namespace korvel::Leaderboard
