#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/http.h"
#include "backend/settings.h"

namespace backend {

class Database;
struct Call;

// Keeps the newest events in the table tracked_events. Grouped, an event is answered at once and written with the
// others that came in the same 50 ms, in one transaction and one wait for the disk; a crash loses at most those.
class TrackingService {
 public:
  TrackingService(Database& database, const Settings& settings);
  TrackingService(const TrackingService&) = delete;
  // Writes what is still waiting.
  ~TrackingService();

  // The call's path is the event's name.
  HttpResponse Handle(const Call& call);

 private:
  using Clock = std::chrono::steady_clock;

  struct Event {
    Timestamp time;
    std::string name;
    std::string user;
    std::string form;
  };

  void Store(const std::vector<Event>& events);
  void Enqueue(Event event);
  void WriteGroups();

  Database& database;
  std::function<void(std::string_view)> logError;
  bool grouped;

  std::mutex mutex;
  // For the writer: the first event of a group has come, a group is full, or the service stops.
  std::condition_variable arrived;
  // For those waiting while too many events are.
  std::condition_variable taken;
  std::vector<Event> waiting;
  Clock::time_point groupBegan;
  bool stopping = false;
  // Started last, so that it finds the rest ready.
  std::thread writer;
};

}  // namespace backend
