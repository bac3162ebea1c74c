#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "backend/front/socket_server.h"

namespace backend {

// "2026-05-04T10:11:12.345Z 127.0.0.5 POST /tracking/adEvent 200 0.412ms", and for a refusal or a failure the
// reason after it. Bytes that could break the line or fake another are written as \xNN.
std::string RequestLogLine(const ServedRequest& request, std::chrono::system_clock::time_point when);

// Writes lines to a descriptor, such as standard error, each whole and in one piece, from any thread. A line that
// cannot be written, as when the reader of a pipe has gone, is dropped and counted; the next line that can be
// written is preceded by one that says how many were lost. It never throws: a log must not stop what it logs.
class LogWriter {
 public:
  explicit LogWriter(int descriptor) : descriptor(descriptor) {}

  void Write(std::string_view line) noexcept;
  // Of all the lines so far.
  std::uint64_t Dropped() const noexcept;

 private:
  bool WriteWhole(std::string_view text) noexcept;

  int descriptor;
  mutable std::mutex mutex;
  std::uint64_t dropped = 0;
  // Dropped since the last line that was written.
  std::uint64_t unsaid = 0;
};

}  // namespace backend
