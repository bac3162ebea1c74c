#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// A world's log. It may be written from any thread.
class Log {
 public:
  // Warnings and errors also go to `file`, if one is given; it is kept to a bounded size.
  explicit Log(std::filesystem::path file);

  void Write(LogLevel level, std::string_view text);
  void SetConsoleEnabled(bool enabled);
  // Hears every line, whatever the console shows.
  void SetListener(std::function<void(LogLevel, std::string_view)> value);
  int ErrorCount() const;

 private:
  void AppendToFile(const std::string& line);

  mutable std::recursive_mutex mutex;
  std::filesystem::path file;
  std::function<void(LogLevel, std::string_view)> listener;
  bool consoleEnabled = true;
  int errorCount = 0;
};

// Writes to the current world's log, or to standard error when there is no world.
void WriteLog(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

std::string ErrorText(const std::exception_ptr& error);

// Runs one callback so that its error is logged with `place` and ends nothing else. False if it failed.
template <class Callback>
bool Guarded(std::string_view place, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (...) {
    LogError("{}: {}", place, ErrorText(std::current_exception()));
    return false;
  }
}

}  // namespace engine
