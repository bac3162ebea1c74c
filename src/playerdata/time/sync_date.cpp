/*
 * Sends deadline requests to the platform's cloud functions and turns the answers into seconds.
 * PushSeconds and PushDays go through QueuePush, which gathers them in pushRequests until SendSoon
 * hands each group to SendBatch; the caller's task is finished there through its tcs. The other
 * requests are sent at once, and CallForSeconds reads a single number from the answer for three of
 * them.
 */
#include "playerdata/time/sync_date.h"

#include <utility>
#include <vector>

#include "content/config/global_config.h"
#include "core/collections/list_ext.h"
#include "platform/cloud/functions.h"
#include "playerdata/time/server_answer.h"

namespace korvel::SyncDate {
namespace {

constexpr double kCollectSeconds = 0.05;
constexpr double kNoSeconds = -1;

struct PushRequest {
  int id;
  int value;
  TaskSource<double> tcs;
};

struct RequestResponse {
  int id = 0;
  double seconds = 0;

  FIELDS(RequestResponse, (), id, seconds)
};

// By the server function that takes them, then by user key. A send is pending whenever there are any.
WorldLocal<OrderedMap<std::string, OrderedMap<std::string, std::vector<PushRequest>>>> pushRequests;

void LogCall(std::string_view name) {
  if (GlobalConfig::VerboseLog()) LogInfo("{}", name);
}

// An answer that can't be read gives no rows, so SendBatch then finishes its tasks with 0 instead
// of failing them.
std::vector<RequestResponse> ReadRows(const DataTree& result) {
  try {
    return FromTree<std::vector<RequestResponse>>(ServerAnswer::Parse(result));
  } catch (const DataError& error) {
    LogError("{}", error.what());
    return {};
  }
}

// The parameters are taken by value because nobody awaits this task, and the map they come from is
// gone before the answer arrives. Pushes of (3, 60) and (5, 90) travel as ids [3, 5] and values
// [60, 90], so both lists must keep the batch's order.
Task<> SendBatch(std::string function, std::string key, std::vector<PushRequest> batch) {
  LogCall(function);
  const DataTree data = DataTree::MakeMap({{"key", key},
                                           {"ids", ToTree(ListExt::Map(batch, &PushRequest::id))},
                                           {"values", ToTree(ListExt::Map(batch, &PushRequest::value))}});
  try {
    const std::vector<RequestResponse> rows = ReadRows(co_await platform::Functions::Call(function, data));
    for (const PushRequest& request : batch) {
      // Rows are matched by id, so their order in the answer doesn't matter.
      request.tcs.SetResult(
          ListExt::Find(rows, [&](const RequestResponse& row) { return row.id == request.id; }).seconds);
    }
  } catch (...) {
    // The error must go to the waiting callers here, or their tasks would never finish.
    for (const PushRequest& request : batch) request.tcs.SetError(std::current_exception());
  }
}

Task<> SendSoon() {
  co_await RealSeconds(kCollectSeconds);
  // Taking the whole map leaves it empty before the first call, so a push made from here on starts
  // a new wait of its own.
  for (const auto& [function, batches] : std::exchange(*pushRequests, {})) {
    for (const auto& [key, batch] : batches) SendBatch(function, key, batch);
  }
}

Task<double> QueuePush(const std::string& function, const std::string& key, int id, int value) {
  // The first push starts the wait, and later ones join it. SendSoon stops at its delay before it
  // reads the map, so the entry added below is still in time.
  if (pushRequests->empty()) SendSoon();
  return (*pushRequests)[function][key].emplace_back(id, value).tcs.GetTask();
}

Task<double> CallForSeconds(std::string function, DataTree data) {
  const DataTree answer = ServerAnswer::ParseObject(co_await platform::Functions::Call(function, data));
  co_return ServerAnswer::Number(answer, "seconds").value_or(kNoSeconds);
}

}  // namespace

Task<double> PushSeconds(std::string key, int id, int seconds) {
  return QueuePush("syncdate-pushseconds", key, id, seconds);
}

Task<double> PushDays(std::string key, int id, int day) { return QueuePush("syncdate-pushdays", key, id, day); }

Task<double> PushWeek(std::string key, int id, int week) {
  LogCall("SyncDate - PushWeek");
  return CallForSeconds("syncdate-pushweek", DataTree::MakeMap({{"key", key}, {"id", id}, {"week", week}}));
}

Task<double> PushMonth(std::string key, int id, int month) {
  LogCall("SyncDate - PushMonth");
  return CallForSeconds("syncdate-pushmonth", DataTree::MakeMap({{"key", key}, {"id", id}, {"month", month}}));
}

Task<double> Get(std::string key, int id) {
  LogCall("SyncDate - Get");
  return CallForSeconds("syncdate-get", DataTree::MakeMap({{"key", key}, {"id", id}}));
}

Task<std::optional<SecondsById>> TryGets(std::string key) {
  LogCall("SyncDate - Gets");
  try {
    const DataTree result = co_await platform::Functions::Call("syncdate-gets", DataTree::MakeMap({{"key", key}}));
    co_return FromTree<SecondsById>(ServerAnswer::ParseObject(result));
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    // None tells a failed read from a user without deadlines, a difference that CacheTimes relies
    // on.
    co_return std::nullopt;
  }
}

Task<SecondsById> Gets(std::string key) { co_return (co_await TryGets(key)).value_or(SecondsById()); }

Task<> Delete(std::string key) {
  LogCall("SyncDate - Delete");
  co_await platform::Functions::Call("syncdate-delete", DataTree::MakeMap({{"key", key}}));
}

}  // namespace korvel::SyncDate
