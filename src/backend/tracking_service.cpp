#include "backend/tracking_service.h"

#include <fmt/format.h>

#include "backend/base/call.h"
#include "backend/base/database.h"
#include "backend/base/json.h"
#include "backend/cipher.h"

namespace backend {
namespace {

constexpr int kEventsKept = 100'000;
constexpr size_t kMaxEventBytes = 8192;
constexpr size_t kUserIdLength = 20;
// What a game sends until it has been given an id.
constexpr std::string_view kNoUser = "0";
// How long the first event of a group waits for others. The write itself takes well under the other half of the
// 100 ms that a crash may lose.
constexpr std::chrono::milliseconds kGroupTime{50};
constexpr size_t kGroupSize = 512;
// Past this many waiting, requests wait for the writer, so that memory stays bounded: 16 MiB of the largest events.
constexpr size_t kMaxWaiting = 2048;

}  // namespace

TrackingService::TrackingService(Database& database, const Settings& settings)
    : database(database), logError(settings.logError), grouped(settings.groupTrackingEvents) {
  if (grouped) writer = std::thread([this] { WriteGroups(); });
}

TrackingService::~TrackingService() {
  if (!writer.joinable()) return;
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  arrived.notify_all();
  writer.join();
}

HttpResponse TrackingService::Handle(const Call& call) {
  call.RequireMethod("POST");
  std::string_view name = call.path;
  if (name.ends_with('/')) name.remove_suffix(1);
  if (name.empty()) call.RefusePath();
  if (name.size() + call.request.body.size() > kMaxEventBytes)
    throw Refusal(Status::TooLarge, "The event is too large");

  // A known id is echoed, because the game overwrites its own with whatever the answer holds.
  std::string user = call.Form().Text("userID");
  if (name == "openApp" && user == kNoUser) user = SecureRandomId(kUserIdLength);
  Event event{call.now, std::string(name), user, call.request.body};
  if (grouped) {
    // The write comes after the answer, so it is refused now.
    if (database.IsFull()) throw DatabaseFull();
    Enqueue(std::move(event));
  } else {
    Store({std::move(event)});
  }
  return JsonResponse({{"message", "ok"}, {"userID", user}});
}

void TrackingService::Store(const std::vector<Event>& events) {
  // A group has waited its 50 ms already, so it goes before the writes that wait their turn.
  const auto write = [&](const auto& work) { grouped ? database.WriteNext(work) : database.Write(work); };
  write([&] {
    for (const Event& event : events)
      database.Run("INSERT INTO tracked_events VALUES (NULL, ?, ?, ?, ?)", event.time, event.name, event.user,
                   event.form);
    database.Run("DELETE FROM tracked_events WHERE arrival <= last_insert_rowid() - ?", kEventsKept);
  });
}

void TrackingService::Enqueue(Event event) {
  std::unique_lock lock(mutex);
  taken.wait(lock, [&] { return waiting.size() < kMaxWaiting; });
  if (waiting.empty()) groupBegan = Clock::now();
  waiting.push_back(std::move(event));
  if (waiting.size() == 1 || waiting.size() == kGroupSize) arrived.notify_one();
}

void TrackingService::WriteGroups() {
  std::unique_lock lock(mutex);
  while (true) {
    arrived.wait(lock, [&] { return stopping || !waiting.empty(); });
    if (waiting.empty()) return;
    arrived.wait_until(lock, groupBegan + kGroupTime, [&] { return stopping || waiting.size() >= kGroupSize; });
    const std::vector<Event> group = std::exchange(waiting, {});
    lock.unlock();
    taken.notify_all();
    try {
      Store(group);
    } catch (const std::exception& error) {
      logError(fmt::format("{} tracking events were lost: {}", group.size(), error.what()));
    }
    lock.lock();
  }
}

}  // namespace backend
