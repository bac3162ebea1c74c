/*
 * Formats log lines and hands them to the console, a file and a listener. WriteLog is the way in:
 * it passes the text to the current world's log, or straight to stderr when no world exists, and
 * then nothing is counted, filed or heard. The log's settings and error count are read and changed
 * under one mutex.
 */
#include "engine/base/log.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/world.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} * 1024;

// The system's time in UTC, to the millisecond, as the server's log writes it. Not the world's clock: that may be
// virtual, and lines come from any thread. It changes nothing that the game does.
std::string Now() {
  using namespace std::chrono;
  const auto now = floor<milliseconds>(system_clock::now());
  // Splitting off the whole days leaves the time of day, which hh_mm_ss breaks into fields.
  const auto day = floor<days>(now);
  const year_month_day date(day);
  const hh_mm_ss time(now - day);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

std::string Line(LogLevel level, std::string_view text) {
  const char* label = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
  return fmt::format("{} [{}] {}\n", Now(), label, text);
}

}  // namespace

Log::Log(std::filesystem::path file) : file(std::move(file)) {}

void Log::Write(LogLevel level, std::string_view text) {
  // Held to the end, so lines from several threads do not mix and take their times in the order of
  // writing. The listener runs under it too, and another thread's SetListener waits until it
  // returns.
  const std::scoped_lock lock(mutex);
  if (level == LogLevel::Error) ++errorCount;
  const std::string line = Line(level, text);
  if (consoleEnabled) std::fputs(line.c_str(), stderr);
  // Info lines stay out of the file, and an empty path turns the file off.
  if (level != LogLevel::Info && !file.empty()) AppendToFile(line);
  if (listener) listener(level, text);
}

void Log::AppendToFile(const std::string& line) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // Checked before appending, so the file may pass the limit by its last line. The rename replaces
  // an earlier ".old", so at most two files remain. When there is no file yet, its size gives an
  // error and this is skipped.
  if (!error && size > kMaxFileBytes) std::filesystem::rename(file, file.string() + ".old", error);
  // Opened and closed for each line, so the line has left the process's buffers when this returns.
  std::ofstream(file, std::ios::app) << line;
}

void Log::SetConsoleEnabled(bool enabled) {
  const std::scoped_lock lock(mutex);
  consoleEnabled = enabled;
}

void Log::SetListener(std::function<void(LogLevel, std::string_view)> value) {
  const std::scoped_lock lock(mutex);
  listener = std::move(value);
}

int Log::ErrorCount() const {
  const std::scoped_lock lock(mutex);
  return errorCount;
}

void WriteLog(LogLevel level, std::string_view text) {
  if (World::Exists()) {
    World::Current().log.Write(level, text);
  } else {
    std::fputs(Line(level, text).c_str(), stderr);
  }
}

std::string ErrorText(const std::exception_ptr& error) {
  try {
    // An exception_ptr can be looked into only by throwing it again. The text is copied into the
    // result, so it outlives the exception.
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace engine
