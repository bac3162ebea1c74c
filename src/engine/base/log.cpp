#include "engine/base/log.h"

#include <cstdio>
#include <fstream>

#include "engine/world.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} * 1024;

std::string Line(LogLevel level, std::string_view text) {
  const char* label = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
  return fmt::format("[{}] {}\n", label, text);
}

}  // namespace

Log::Log(std::filesystem::path file) : file(std::move(file)) {}

void Log::Write(LogLevel level, std::string_view text) {
  const std::scoped_lock lock(mutex);
  if (level == LogLevel::Error) ++errorCount;
  const std::string line = Line(level, text);
  if (consoleEnabled) std::fputs(line.c_str(), stderr);
  if (level != LogLevel::Info && !file.empty()) AppendToFile(line);
  if (listener) listener(level, text);
}

void Log::AppendToFile(const std::string& line) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (!error && size > kMaxFileBytes) std::filesystem::rename(file, file.string() + ".old", error);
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
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace engine
