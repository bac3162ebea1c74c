/*
 * Puts a served request on one line of printable ASCII: the UTC time, then what was asked and how
 * it ended, with the cause last if there is one.
 */
#include "backend/request_log.h"

#include <fmt/format.h>

#include <ctime>

namespace backend {
namespace {

// A client chooses the path and, in part, the reasons.
std::string Printable(std::string_view text) {
  std::string printable;
  for (const unsigned char c : text) {
    // The backslash is escaped as well: a path that spells out \x0a is written \x5cx0a, and so
    // differs from a real line feed.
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
  // A tm holds whole seconds, so the milliseconds are taken from the time point itself.
  const auto millis = duration_cast<milliseconds>(when.time_since_epoch()).count() % 1000;
  std::string line =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z {} {} {} {} {:.3f}ms", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis,
                  Printable(request.client.empty() ? "-" : request.client), Printable(request.method),
                  Printable(request.path), request.status, duration<double, std::milli>(request.duration).count());
  if (!request.cause.empty()) line += ' ' + Printable(request.cause);
  return line;
}

}  // namespace backend
