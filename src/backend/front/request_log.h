#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "backend/front/socket_server.h"

namespace backend {

// "2026-05-04T10:11:12.345Z 127.0.0.5 POST /tracking/adEvent 200 0.412ms", and for a refusal or a failure the
// reason after it. Bytes that could break the line or fake another are written as \xNN.
std::string RequestLogLine(const ServedRequest& request, std::chrono::system_clock::time_point when);

// Writes lines to a descriptor, such as standard error, each whole and in the order given, from any thread, on a
// thread of its own: `Write` only queues the line, and never waits for the reader. What does not fit in the queue, as
// when the reader of a pipe has stopped reading or gone, is dropped and counted, and once the log moves again a line
// says how many were lost, where they were lost. It never throws: a log must not stop what it logs.
class LogWriter {
 public:
  // What may wait to be written.
  static constexpr std::size_t kQueuedBytes = 1 << 20;
  static constexpr std::size_t kQueuedLines = 8192;
  // How long destruction goes on writing what is queued, for a reader that is slow or stopped.
  static constexpr std::chrono::milliseconds kTimeToFinish{1000};

  // The descriptor stays the caller's, and is never made non-blocking for its other holders.
  explicit LogWriter(int descriptor);
  LogWriter(const LogWriter&) = delete;
  LogWriter& operator=(const LogWriter&) = delete;
  // Writes what is queued, for at most kTimeToFinish.
  ~LogWriter();

  void Write(std::string_view line) noexcept;
  // Of all the lines so far.
  std::uint64_t Dropped() const noexcept;

 private:
  class Output;

  void Run() noexcept;
  // Takes what is queued, with the word on lines lost since the last taking; false once stopping and nothing is left.
  bool Take(std::string& lines) noexcept;
  // Waits a while for the reader to have room, or to be tried again after a failure; false once it is time to stop.
  bool AwaitRoom(bool failed) const noexcept;

  std::unique_ptr<Output> output;
  mutable std::mutex mutex;
  std::condition_variable queued;
  std::string queue;
  std::size_t queuedLines = 0;
  bool stopping = false;
  std::uint64_t dropped = 0;
  // Dropped since the writer last took the queue.
  std::uint64_t unsaid = 0;
  // On the steady clock, when the writer must be done by: far off until destruction begins.
  std::atomic<std::chrono::steady_clock::rep> finishBy =
      std::chrono::steady_clock::time_point::max().time_since_epoch().count();
  std::thread writer;
};

}  // namespace backend
