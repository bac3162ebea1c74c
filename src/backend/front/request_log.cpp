#include "backend/front/request_log.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace backend {
namespace {

// A client chooses the path and, in part, the reasons.
std::string Printable(std::string_view text) {
  std::string printable;
  for (const unsigned char c : text) {
    if (c < 0x20 || c >= 0x7f || c == '\\') {
      printable += fmt::format("\\x{:02x}", c);
    } else {
      printable += static_cast<char>(c);
    }
  }
  return printable;
}

}  // namespace

std::string RequestLogLine(const ServedRequest& request, std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  const std::time_t seconds = system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  const auto millis = duration_cast<milliseconds>(when.time_since_epoch()).count() % 1000;
  std::string line =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z {} {} {} {} {:.3f}ms", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis,
                  Printable(request.client.empty() ? "-" : request.client), Printable(request.method),
                  Printable(request.path), request.status, duration<double, std::milli>(request.duration).count());
  if (!request.cause.empty()) line += ' ' + Printable(request.cause);
  return line;
}

bool LogWriter::WriteWhole(std::string_view text) noexcept {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

void LogWriter::Write(std::string_view line) noexcept {
  try {
    const std::scoped_lock lock(mutex);
    if (unsaid > 0) {
      const std::string lost = fmt::format("{} line{} of the log could not be written and {} lost\n", unsaid,
                                           unsaid == 1 ? "" : "s", unsaid == 1 ? "is" : "are");
      if (!WriteWhole(lost)) {
        ++dropped;
        ++unsaid;
        return;
      }
      unsaid = 0;
    }
    std::string whole;
    whole.reserve(line.size() + 1);
    whole.append(line).push_back('\n');
    if (!WriteWhole(whole)) {
      ++dropped;
      ++unsaid;
    }
  } catch (...) {
    // Out of memory for the line, or a lock that could not be had: the line is lost, and cannot even be counted.
  }
}

std::uint64_t LogWriter::Dropped() const noexcept {
  const std::scoped_lock lock(mutex);
  return dropped;
}

}  // namespace backend
